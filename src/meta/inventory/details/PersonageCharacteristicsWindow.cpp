/*
 * Prepares the content when the window is initialized, and refreshes its values at each opening,
 * before the window shows.
 */
#include "meta/inventory/details/PersonageCharacteristicsWindow.h"

namespace brimhold {

ENGINE_REGISTER(PersonageCharacteristicsWindow)

void PersonageCharacteristicsWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    content->Init();
}

void PersonageCharacteristicsWindow::OpenWindow() {
    content->UpdateItems();
    Show();
}

}  // namespace brimhold
