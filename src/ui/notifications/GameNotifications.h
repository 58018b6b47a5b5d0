#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// Short messages for the player, each on screen for `delay` seconds. Without a panel in the scenes nothing shows.
class GameNotifications {
public:
    static constexpr float DefaultSeconds = 4;

    /// A box beside a point of the screen, in place of the one on show.
    static void Show(Vec3 position, std::string text, float delay = DefaultSeconds);
    /// A banner. It waits its turn behind the one on show, unless the same text is waiting already.
    static void Show(std::string text, float delay = DefaultSeconds);
    /// Shows the banner that has waited longest.
    static void CheckNextNotification();
};

}  // namespace brimhold
