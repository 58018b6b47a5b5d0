#include "menus/buildings/BuildingsWindow.h"

namespace brimhold {

ENGINE_REGISTER(BuildingsWindow)

void BuildingsWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    content->Init();
}

void BuildingsWindow::OpenWindow() {
    content->UpdateItems();
    // The open buildings are at the top, and the tutorial points at the first of them.
    list->SetVerticalPosition(1);
    ShowImmediately();
}

}  // namespace brimhold
