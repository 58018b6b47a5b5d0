#include "engine/platform/FailureBox.h"

#include <string_view>

#include <SDL.h>
#include <unistd.h>

namespace engine {
namespace {

/// SDL's drivers that show nothing to anybody.
constexpr std::string_view HeadlessDrivers[] = {"offscreen", "dummy"};

bool IsSet(const char* variable) {
    return variable && *variable;
}

}  // namespace

void FailureBox::Show(const std::string& title, const std::string& reason) {
    if (!IsWanted(isatty(STDERR_FILENO) == 1, SDL_getenv("CI"), SDL_getenv("SDL_VIDEODRIVER"))) return;
    // Without a display this fails at once, which is no news: standard error has said it all.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

bool FailureBox::IsWanted(bool standardErrorIsTerminal, const char* ci, const char* videoDriver) {
    if (standardErrorIsTerminal || IsSet(ci)) return false;
    for (const std::string_view headless : HeadlessDrivers) {
        if (IsSet(videoDriver) && std::string_view(videoDriver).find(headless) != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace engine
