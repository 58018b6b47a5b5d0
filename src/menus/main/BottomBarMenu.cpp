/*
 * Keeps one tab of the bottom bar selected and swaps the tabs for the back bar according to the
 * window that opens. Clicks, requests for a window and the return to battle all end in Select,
 * which closes the old tab's window before it opens the new one.
 */
#include "menus/main/BottomBarMenu.h"

#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(BottomBarMenu)

void BottomBarMenu::OnStart() {
    InitMainMenuButtons();
    InitBackMenuButtons();
    WindowManager::OnOpenWindow.Add(this, &BottomBarMenu::OnOpenWindow);
}

void BottomBarMenu::InitMainMenuButtons() {
    // The order found here gives each tab its index, which defaultSelectedIndex refers to as well.
    buttons = object->GetAllInChildren<BarMenuButton>();
    for (int i = 0; i < CountOf(buttons); ++i) buttons[i]->Init(i, [this](int index) { OnButtonClicked(index); });
}

void BottomBarMenu::InitBackMenuButtons() {
    backButton->onClick.Add(&WindowManager::OpenPrevWindow);
    backBattleButton->onClick.Add(this, &BottomBarMenu::BackToBattle);
}

void BottomBarMenu::Hide() {
    mainMenuShowable->Hide();
    backMenuShowable->Hide();
}

void BottomBarMenu::OnButtonClicked(int index) {
    if (index != currSelectedIndex) Select(index);
}

void BottomBarMenu::SelectWindow(WindowType windowType) {
    const auto tab = std::ranges::find_if(buttons, [&](auto button) { return button->GetWindowType() == windowType; });
    // If no tab matches, the index equals the number of tabs, and Select logs it as an error and
    // changes nothing.
    Select(static_cast<int>(tab - buttons.begin()));
}

void BottomBarMenu::OnOpenWindow(WindowType windowType) {
    const bool needsBackBar = Contains(backMainMenuWindows, windowType);
    // A window in neither list, such as one laid over the menu, leaves both bars as they are.
    if (!needsBackBar && !Contains(mainMenuWindows, windowType)) return;
    backMenuShowable->SetShown(needsBackBar);
    mainMenuShowable->SetShown(!needsBackBar);
}

void BottomBarMenu::BackToBattle() {
    WindowManager::CloseAllWindows();
    Select(defaultSelectedIndex);
}

void BottomBarMenu::Select(int index) {
    if (!HasIndex(buttons, index)) return Log::Error("The bottom bar has no tab {}", index);
    // Selecting the current tab again skips this, so its window is opened without being closed
    // first.
    if (index != currSelectedIndex) buttons[currSelectedIndex]->Unselect();
    currSelectedIndex = index;
    buttons[index]->Select();
}

}  // namespace brimhold
