/*
 * Connects a window to the ShowableComponent beside it and sends its close button to the manager.
 * OnCreate fetches that component, so it has to run before any call that shows, hides or blocks.
 */
#include "ui/windows/WindowBase.h"

#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_OPERATIONS(WindowBase, OnCloseButtonClick)

void WindowBase::OnCreate() {
    showableComponent = object->Get<ShowableComponent>();
    if (closeButton) closeButton->onClick.Add(this, &WindowBase::OnCloseButtonClick);
}

void WindowBase::Initialization(WindowType type) {
    if (isInitialized) return;
    windowType = type;
    isInitialized = true;
}

void WindowBase::OnCloseButtonClick() {
    WindowManager::CloseWindow(this);
}

void WindowBase::Show() {
    showableComponent->Show([self = Ref(this)] {
        if (self) self->OnShowComplete();
    });
    // Show does nothing for a window that is already shown, so a block on it has to be lifted
    // here.
    UnBlock();
}

void WindowBase::ShowImmediately() {
    showableComponent->ShowImmediately();
    UnBlock();
}

void WindowBase::Block() {
    // The group's catchesPointer stays on, and that is what shields the things beneath.
    showableComponent->Group()->interactable = false;
}

void WindowBase::UnBlock() {
    // A hidden window must not get back the input that hiding took away.
    if (IsShow()) showableComponent->Group()->interactable = true;
}

}  // namespace brimhold
