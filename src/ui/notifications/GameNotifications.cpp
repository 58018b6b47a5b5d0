/*
 * Passes boxes straight to the panel, but lets banners through one at a time. While
 * staticNotificationShow is set, further banners wait in the map, keyed by their text. The panel
 * calls CheckNextNotification when a banner has slid out, and that shows the next one.
 */
#include "ui/notifications/GameNotifications.h"

#include "ui/SceneSingleton.h"
#include "ui/notifications/GameNotificationPanel.h"

namespace brimhold {
namespace {

struct State {
    /// The waiting banners with their durations.
    OrderedMap<std::string, float> staticNotificationOrder;
    bool staticNotificationShow = false;
};
PerRun<State> state;
SceneSingleton<GameNotificationPanel> panel;

}  // namespace

void GameNotifications::Show(Vec3 position, std::string text, float delay) {
    if (panel.Get()) panel.Get()->Show(position, std::move(text), delay);
}

void GameNotifications::Show(std::string text, float delay) {
    if (!panel.Get()) return;
    if (!state->staticNotificationShow) {
        state->staticNotificationShow = true;
        panel.Get()->Show(std::move(text), delay, &CheckNextNotification);
    } else if (!state->staticNotificationOrder.contains(text)) {
        state->staticNotificationOrder[text] = delay;
    }
}

void GameNotifications::CheckNextNotification() {
    // Cleared before Show is called below, which would otherwise put the banner back among the
    // waiting ones.
    state->staticNotificationShow = false;
    if (state->staticNotificationOrder.empty()) return;
    // Text and delay are copied out, because erasing the entry destroys the originals.
    const auto [text, delay] = *state->staticNotificationOrder.begin();
    state->staticNotificationOrder.erase(text);
    Show(text, delay);
}

}  // namespace brimhold
