/*
 * Finds the windows of the loaded scenes, files each under its kind and keeps a stack of the open
 * ones. Initialization has to come first: it starts from a blank state, registers every window and
 * only then sets them up. OpenWindow and CloseWindow are the two ways onto and off the stack, and
 * the other opening and closing calls go through them. Lookups go through GetWindow, which sets a
 * window up on first use.
 */
#include "ui/windows/WindowManager.h"

#include <map>

#include "data/FixGameRun.h"
#include "engine/scene/Scenes.h"
#include "services/locales/LocalesManager.h"
#include "ui/windows/IMenuBar.h"

namespace brimhold {
namespace {

struct State {
    bool isInitialized = false;
    std::map<WindowType, Ref<WindowBase>> windows;
    /// The stack of open windows; its top is the last.
    std::vector<Ref<WindowBase>> currentWindow;
    /// What was on top before the last push.
    Ref<WindowBase> prevWindow;
    std::vector<Ref<IMenuBar>> bars;
    Ref<IResourceBar> resourceBar;
};
PerRun<State> state;

// The first window found for a kind keeps it. A second one of that kind, or one of kind None, is
// logged and stays out of the map.
void Register(Ref<WindowBase> window) {
    if (!window->IsManaged()) return;
    const WindowType kind = window->GetWindowType();
    if (kind == WindowType::None || !state->windows.emplace(kind, window).second) {
        Log::Error("WindowManager => {} needs a windowType of its own", window->object->Path());
    }
}

Ref<WindowBase> GetWindowOrLog(WindowType windowType) {
    const Ref<WindowBase> window = WindowManager::GetWindow(windowType);
    if (!window) Log::Error("WindowManager => no window of kind {}", EnumName(windowType));
    return window;
}

void OnChangeLanguage() {
    for (const auto& [kind, window] : state->windows) {
        // An entry whose reference is empty is skipped, just as GetWindow reports such a kind as
        // having no window.
        if (window) window->InitializationLocales();
    }
}

}  // namespace

ENGINE_OPERATIONS(WindowManager, OpenWindow, CloseAllWindows, OpenPrevWindow)

void WindowManager::Initialization() {
    *state = {.isInitialized = true};
    for (const Ref<WindowBase>& window : Scenes::FindAll<WindowBase>()) Register(window);
    state->bars = Scenes::FindAll<IMenuBar>();
    state->resourceBar = Scenes::Find<IResourceBar>();

    // A window may ask for a later one while it is set up, which initialises that one early.
    for (const auto& [kind, window] : state->windows) {
        if (!window->IsInitialized()) window->Initialization(kind);
    }

    // Asking GetWindow first keeps a scene without a loading window from logging an error in
    // OpenWindow.
    if (!FixGameRun::IsFIxGameRun() && GetWindow(WindowType::LoadingWindow)) OpenWindow(WindowType::LoadingWindow);
    LocalesManager::OnChangeLanguage.AddUnique(&OnChangeLanguage);
}

void WindowManager::OpenWindow(WindowType windowType) {
    const Ref<WindowBase> window = GetWindowOrLog(windowType);
    if (!window) return;

    window->OpenWindow();
    OnOpenWindow.Raise(windowType);

    // Compared only now, because the window or a subscriber may have changed the stack in the two
    // calls above.
    if (GetCurrentWindow() == window) return;
    state->prevWindow = GetCurrentWindow();
    state->currentWindow.push_back(window);
}

void WindowManager::CloseWindow(WindowType windowType, bool immediately) {
    const Ref<WindowBase> window = GetWindowOrLog(windowType);
    if (!window) return;

    RemoveFirst(state->currentWindow, window);
    // The closed window must not remain the previous one. With A and B open and A previous,
    // closing A makes B, the new top, the previous one.
    if (state->prevWindow == window) state->prevWindow = GetCurrentWindow();

    if (immediately) window->HideImmediately();
    window->CloseWindow();
    OnCloseWindow.Raise(windowType);
}

void WindowManager::CloseWindow(Ref<WindowBase> window, bool immediately) {
    if (window) CloseWindow(window->GetWindowType(), immediately);
}

void WindowManager::CloseAllWindows() {
    // A copy, because each close takes an entry out of the real stack. Of three windows, the first
    // two close immediately and the last in its own way.
    const std::vector<Ref<WindowBase>> open = state->currentWindow;
    for (int index = 0; index < CountOf(open); ++index) CloseWindow(open[index], index < CountOf(open) - 1);
}

void WindowManager::OpenPrevWindow() {
    // With A below B and A previous, B closes and A, now on top, is refreshed without a second
    // entry. A further call closes A, which leaves no previous window, so nothing opens.
    if (!state->prevWindow) return;
    CloseWindow(GetCurrentWindow());
    // The close may have changed which window is the previous one.
    if (state->prevWindow) OpenWindow(state->prevWindow->GetWindowType());
}

Ref<WindowBase> WindowManager::GetCurrentWindow() {
    return state->currentWindow.empty() ? nullptr : state->currentWindow.back();
}

Ref<WindowBase> WindowManager::GetWindow(WindowType windowType) {
    const auto entry = state->windows.find(windowType);
    if (entry == state->windows.end() || !entry->second) return {};

    const Ref<WindowBase> window = entry->second;
    if (!window->IsInitialized()) window->Initialization(windowType);
    return window;
}

Ref<WindowBase> WindowManager::GetWindowOfClass(const std::type_info& windowClass) {
    for (const auto& [kind, window] : state->windows) {
        const WindowBase* const candidate = window.Get();
        // `typeid` on the object gives its dynamic class, so a window derived from the requested
        // class does not match. Returning through GetWindow also sets the window up.
        if (candidate && typeid(*candidate) == windowClass) return GetWindow(kind);
    }
    return {};
}

bool WindowManager::IsSomeWindowOpen() {
    // Asking before Initialization is logged, and the answer is then false because the stack is
    // empty.
    if (!state->isInitialized) Log::Error("WindowManager => currentWindow = null");
    return !state->currentWindow.empty();
}

bool WindowManager::IsWindowOpen(WindowType windowType) {
    const Ref<WindowBase> window = GetWindow(windowType);
    return window && window->IsShow();
}

std::vector<WindowType> WindowManager::ShownWindows() {
    std::vector<WindowType> shown;
    for (const auto& [kind, window] : state->windows) {
        if (IsWindowOpen(kind)) shown.push_back(kind);
    }
    return shown;
}

void WindowManager::ShowMainWindowsMenu() {
    for (const Ref<IMenuBar>& bar : state->bars) bar->Show();
}

void WindowManager::HideMainWindowsMenu() {
    for (const Ref<IMenuBar>& bar : state->bars) bar->Hide();
}

void WindowManager::UpdateResourceBar() {
    if (!state->resourceBar) return;
    if (IsWindowOpen(WindowType::BuildingUpgradesWindow)) {
        state->resourceBar->RefreshCounts();
    } else {
        state->resourceBar->UpdateResources();
    }
}

}  // namespace brimhold
