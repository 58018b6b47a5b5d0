#pragma once

#include <typeinfo>
#include <vector>

#include "ui/windows/WindowBase.h"

namespace brimhold {

/// The registry of the windows, one for each kind, and the stack of those that are open. Calls may nest: a window or a
/// subscriber may open and close others. Opening or closing a kind that has no window is logged and does nothing.
class WindowManager {
public:
    /// Raised after the window has shown itself and before it is pushed, so the current window is still the old one.
    static inline StaticEvent<WindowType> OnOpenWindow;
    /// Raised after the window has left the stack and hidden itself, even if it was not open.
    static inline StaticEvent<WindowType> OnCloseWindow;

    /// Registers and initialises the windows of the loaded scenes, and opens the loading window.
    static void Initialization();

    /// The top window is refreshed and announced again without a second entry; one lower down does get a second.
    static void OpenWindow(WindowType windowType);
    /// Removes the window's lowest entry. `immediately` hides it at once, before it closes in its own way.
    static void CloseWindow(WindowType windowType, bool immediately = false);
    /// An empty reference is ignored.
    static void CloseWindow(Ref<WindowBase> window, bool immediately = false);
    /// From the bottom up, all but the top one immediately.
    static void CloseAllWindows();
    /// Closes the top window and opens the one that was on top before it.
    static void OpenPrevWindow();

    static Ref<WindowBase> GetCurrentWindow();
    static Ref<WindowBase> GetWindow(WindowType windowType);
    template <class T>
    static Ref<T> GetWindow(WindowType windowType) {
        return GetWindow(windowType).As<T>();
    }
    /// The window whose class is exactly `T`.
    template <class T>
    static Ref<T> GetWindow() {
        return GetWindowOfClass(typeid(T)).template As<T>();
    }

    /// Whether the stack holds a window.
    static bool IsSomeWindowOpen();
    /// Whether the window is shown, in the stack or not.
    static bool IsWindowOpen(WindowType windowType);
    /// In the order of `WindowType`.
    static std::vector<WindowType> ShownWindows();

    static void ShowMainWindowsMenu();
    static void HideMainWindowsMenu();
    /// Returns the bar to its default resources, unless a building's upgrades, which add their own, are on show.
    static void UpdateResourceBar();

private:
    static Ref<WindowBase> GetWindowOfClass(const std::type_info& windowClass);
};

}  // namespace brimhold
