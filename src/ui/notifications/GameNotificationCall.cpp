/*
 * Schedules a banner with the message and duration as they stand at the call.
 */
#include "ui/notifications/GameNotificationCall.h"

#include "core/DelayCallManager.h"
#include "ui/notifications/GameNotifications.h"

namespace brimhold {

ENGINE_REGISTER(GameNotificationCall)
ENGINE_OPERATIONS(GameNotificationCall, CallMessage)

void GameNotificationCall::CallMessage() {
    const float seconds = duration > 0 ? duration : GameNotifications::DefaultSeconds;
    // The text is captured by value, so the delayed call does not need this component to exist any
    // more.
    DelayCallManager::DelayCall([text = message, seconds] { GameNotifications::Show(text, seconds); }, delay);
}

}  // namespace brimhold
