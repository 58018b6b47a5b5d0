#include "engine/platform/Application.h"

#include <utility>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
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

}  // namespace

bool Application::HasFocus() {
    return state->focused;
}

void Application::SetFocus(bool focused) {
    if (std::exchange(state->focused, focused) == focused) return;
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
    if (std::exchange(state->quit, true)) return;
    SetFocus(false);
    OnQuit.RaiseIsolated(ReportFault);
}

bool Application::HasQuit() {
    return state->quit;
}

void Application::OpenPage(const std::string& url) {
    // The system would just as readily open a local file or start a program.
    if (url.starts_with("https://") || url.starts_with("http://"))
        OnOpenPage.Raise(url);
    else
        Log::Error("'{}' is not a web address", url);
}

std::string_view Application::Version() {
    return PROGRAM_VERSION;
}
std::string_view Application::InstallerName() {
    return PROGRAM_INSTALLER;
}

}  // namespace engine
