#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// Shows a fixed banner when an event of the scene calls for it.
class GameNotificationCall : public Component {
public:
    void CallMessage();

private:
    std::string message;
    /// Game seconds before the banner comes.
    float delay = 0;
    /// How long it stays; at 0, the usual time.
    float duration = 0;

    ENGINE_COMPONENT(GameNotificationCall, Component, (message, delay, duration))
};

}  // namespace brimhold
