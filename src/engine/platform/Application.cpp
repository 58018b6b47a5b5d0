/*
 * Keeps the program's focus, pause and quit flags for one run and tells listeners when they
 * change. A setter stores the new value before it raises its event, so a listener that asks
 * `Application` already sees the new state, and a call that changes nothing raises nothing.
 * Quitting goes through the focus change first, then raises its own event. Pages are vetted here
 * and handed to whoever listens.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <utility>

#include "engine/base/Faults.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

struct State {
    bool focused = true;
    bool paused = false;
    bool quit = false;
};

PerRun<State> state;

/// One listener's failure must not keep the next from saving the game.
void ReportFault(const std::exception& failure) {
    Faults::Report(failure, typeid(Application));
}

std::string FileUrl(std::string_view path) {
    std::string url = "file://";
    // The bytes are unsigned because `std::isalnum` is undefined for negative values. A space
    // becomes `%20`, while slashes stay as they are.
    for (const unsigned char byte : path) {
        if (std::isalnum(byte) || Contains(std::string_view("/-_."), byte))
            url += static_cast<char>(byte);
        else
            url += fmt::format("%{:02X}", byte);
    }
    return url;
}

}  // namespace

bool Application::HasFocus() {
    return state->focused;
}

void Application::SetFocus(bool focused) {
    if (std::exchange(state->focused, focused) == focused) return;
    // Queued before the listeners run; the releases show up at the next `Input::BeginFrame`.
    if (!focused) Input::QueueReleaseAll();
    OnFocus.RaiseIsolated(ReportFault, focused);
}

bool Application::IsPaused() {
    return state->paused;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(state->paused, paused) != paused) OnPause.RaiseIsolated(ReportFault, paused);
}

void Application::Quit() {
    // A second call stops here, even one made by a listener of `OnQuit`.
    if (std::exchange(state->quit, true)) return;
    SetFocus(false);
    OnQuit.RaiseIsolated(ReportFault);
}

bool Application::HasQuit() {
    return state->quit;
}

void Application::OpenPage(const std::string& address) {
    // The system would just as readily open any local file or start a program.
    if (address.starts_with("https://") || address.starts_with("http://"))
        OnOpenPage.Raise(address);
    else if (address.ends_with(".html") && Assets::Exists(address))
        OnOpenPage.Raise(FileUrl(Assets::Folder() + '/' + address));
    else
        Log::Error("'{}' is neither a web address nor a shipped page", address);
}

std::string_view Application::Version() {
    return PROGRAM_VERSION;
}
std::string_view Application::InstallerName() {
    return PROGRAM_INSTALLER;
}

}  // namespace engine
