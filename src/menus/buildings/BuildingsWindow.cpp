#include "menus/buildings/BuildingsWindow.h"

namespace brimhold {

ENGINE_REGISTER(BuildingsWindow)

void BuildingsWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    content->Init();
}

void BuildingsWindow::OpenWindow() {
    content->UpdateItems();
    ShowImmediately();
}

}  // namespace brimhold
