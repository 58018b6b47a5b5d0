#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// Draws the messages of `GameNotifications`: a box that pops up beside a point, and a banner that slides in.
class GameNotificationPanel : public Component {
public:
    /// With `worldPos`, the position is in the 3D world instead of on the screen.
    void Show(Vec3 position, std::string text, float delay = 2, bool worldPos = false);
    /// `onComplete` runs when the banner has slid out again.
    void Show(std::string text, float delay = 4, std::function<void()> onComplete = {});
    /// Where the box goes: above the point, or below one near the top, and never over the screen's sides.
    Vec3 SelectPosition(Vec3 position, bool worldPos) const;

private:
    void ShowPanelFor(float seconds);

    Ref<ShowableComponent> showable;
    Ref<ShowableComponent> dynamicShowable;
    Ref<Text> notificationText;
    Ref<Image> backImage;
    Ref<ShowableComponent> staticShowable;
    Ref<Text> staticNotificationText;
    Ref<Image> staticBackImage;
    float yOffset = 150;

    /// The real time until which a message needs the panel.
    double shownUntil = 0;

    ENGINE_COMPONENT(GameNotificationPanel, Component,
                     (showable, dynamicShowable, notificationText, backImage, staticShowable, staticNotificationText,
                      staticBackImage, yOffset))
};

}  // namespace brimhold
