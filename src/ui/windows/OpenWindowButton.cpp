/*
 * A click only asks the manager to open the window. Pausing and hiding wait for the manager's open
 * and close events, which are filtered by window type, so other windows don't affect this button.
 */
#include "ui/windows/OpenWindowButton.h"

#include "core/PauseManager.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(OpenWindowButton)

void OpenWindowButton::OnCreate() {
    if (!button) button = object->Get<Button>();
    button->onClick.Add(this, &OpenWindowButton::OnButtonClick);
    WindowManager::OnOpenWindow.Add(this, &OpenWindowButton::OnOpenWindow);
    WindowManager::OnCloseWindow.Add(this, &OpenWindowButton::OnCloseWindow);
}

void OpenWindowButton::OnButtonClick() {
    // Closing comes first: the previous window has to be read while it is still the current one,
    // and closing all afterwards would take the new window along.
    if (needClosePrev) WindowManager::CloseWindow(WindowManager::GetCurrentWindow());
    if (needCloseAll) WindowManager::CloseAllWindows();
    WindowManager::OpenWindow(windowType);
}

void OpenWindowButton::OnOpenWindow(WindowType type) {
    if (!IsCorrectWindowType(type)) return;
    if (needPuase) PauseManager::Pause();
    if (needHideButton) showableComponent->Hide();
}

void OpenWindowButton::OnCloseWindow(WindowType type) {
    if (!IsCorrectWindowType(type)) return;
    if (needPuase) PauseManager::Unpause();
    if (needHideButton) showableComponent->Show();
}

}  // namespace brimhold
