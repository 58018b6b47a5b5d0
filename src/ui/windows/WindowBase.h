#pragma once

#include "engine/ui/Button.h"
#include "ui/widgets/ShowableComponent.h"
#include "ui/windows/WindowType.h"

namespace brimhold {

/// The base of every window. A window stands in the first scene for the whole run, hidden by the `ShowableComponent`
/// beside it, and its template names the `windowType` under which `WindowManager` registers it.
///
/// One that needs data has an `OpenWindowData(...)` of its own, which stores it and calls `WindowManager::OpenWindow`.
class WindowBase : public Component {
public:
    /// For the manager to call: the window shows and refreshes itself, or hides itself.
    virtual void OpenWindow() = 0;
    virtual void CloseWindow() = 0;
    /// Called once, when the whole scene exists. An override calls this first and then wires its buttons and content.
    virtual void Initialization(WindowType type);
    /// Called when the language changes.
    virtual void InitializationLocales() {}
    virtual void OnCloseButtonClick();
    /// False for a window that has no kind, and sets itself up and shows itself.
    virtual bool IsManaged() const { return true; }

    WindowType GetWindowType() const { return windowType; }
    bool IsInitialized() const { return isInitialized; }
    bool IsShow() const { return showableComponent->IsShow(); }

    void Show();
    void ShowImmediately();
    void Hide() { showableComponent->Hide(); }
    void HideImmediately() { showableComponent->HideImmediately(); }

    /// Ignores taps, while still shielding what lies beneath, until `UnBlock` or the next showing.
    void Block();
    void UnBlock();

protected:
    void OnCreate() override;
    /// Called when the window is destroyed.
    virtual void Cleanup() {}
    /// Called when the fade of `Show` ends.
    virtual void OnShowComplete() {}

    Ref<Button> closeButton;
    Ref<ShowableComponent> showableComponent;

private:
    void OnDestroy() override { Cleanup(); }

    WindowType windowType = WindowType::None;
    bool isInitialized = false;

    ENGINE_COMPONENT(WindowBase, Component, (windowType, closeButton))
};

}  // namespace brimhold
