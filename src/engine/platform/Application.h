#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

/// The running program as the operating system sees it: in front or not, paused or not, about to quit.
class Application {
public:
    /// Raised with the new state, and only when it changes.
    static inline StaticEvent<bool> OnFocus;
    static inline StaticEvent<bool> OnPause;
    /// Raised once, after focus was lost and while all scenes still stand.
    static inline StaticEvent<> OnQuit;
    /// The window answers this with the player's browser; without a window nothing opens.
    static inline StaticEvent<const std::string&> OnOpenPage;

    static bool HasFocus();
    static void SetFocus(bool focused);
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// Loses focus and raises `OnQuit`; the main loop then ends.
    static void Quit();
    static bool HasQuit();

    /// Opens an http or https address, or a shipped page such as "Pages/Terms.html". All else is refused and logged.
    static void OpenPage(const std::string& address);

    static std::string_view Version();
    /// The store that installed the program; empty when none did.
    static std::string_view InstallerName();
};

}  // namespace engine
