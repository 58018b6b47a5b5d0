/*
 * Shows two kinds of message on one panel. The box is sized to its text, placed beside a point and
 * hidden after its delay; the banner slides in from the side, waits and slides out. Both go
 * through ShowPanelFor, which keeps the panel itself open for as long as either needs it.
 */
#include "ui/notifications/GameNotificationPanel.h"

#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"

namespace brimhold {
namespace {

constexpr float BoxWidth = 400;
constexpr float BoxRowHeight = 120;
constexpr int CharactersPerRow = 9;
/// Above this share of the screen's height, the box goes below its point.
constexpr float TopZone = 0.7f;

constexpr float BannerOutX = 481;
constexpr float BannerInX = -380;
constexpr float SlideSeconds = 0.5f;

}  // namespace

ENGINE_REGISTER(GameNotificationPanel)

void GameNotificationPanel::Show(Vec3 position, std::string text, float delay, bool worldPos) {
    const int rows = RowsFor(CharacterCount(text), CharactersPerRow);
    notificationText->text = std::move(text);
    // The size must be set before SelectPosition runs, because that reads the box's width.
    backImage->Rectangle().SetSize({BoxWidth, static_cast<float>(rows) * BoxRowHeight});
    backImage->transform->SetPosition(SelectPosition(position, worldPos));

    ShowPanelFor(delay);
    dynamicShowable->Show();
    dynamicShowable->HideAfter(delay);
}

void GameNotificationPanel::Show(std::string text, float delay, std::function<void()> onComplete) {
    const Ref<RectTransform> banner = &staticBackImage->Rectangle();
    banner->SetAnchoredPosition({BannerOutX, banner->AnchoredPosition().y});
    staticNotificationText->text = std::move(text);

    ShowPanelFor(delay);
    staticShowable->Show();
    // Ends the slides of an earlier banner, whose pending way out would pull the new one off the
    // screen.
    Tweens::Kill(banner);
    Tweens::AnchoredMoveX(banner, BannerInX, SlideSeconds).Linear().RealTime();
    // The delay includes the way in: with 4 seconds, the banner has arrived after 0.5, leaves at 4
    // and is gone at 4.5.
    Tweens::AnchoredMoveX(banner, BannerOutX, SlideSeconds)
        .Linear()
        .RealTime()
        .After(delay)
        .OnComplete(this, [this, onComplete] {
            // Hides before onComplete, which may show the next banner at once; in the other order,
            // that one would be hidden.
            staticShowable->Hide();
            if (onComplete) onComplete();
        });
}

Vec3 GameNotificationPanel::SelectPosition(Vec3 position, bool worldPos) const {
    if (worldPos && Camera::Main()) position = Camera::Main()->WorldToScreen(position);
    const Vec2 screen = Screen::Size();
    const float half = backImage->Rectangle().Width() / 2;
    // A box 400 wide on a screen of 1080 keeps its centre between 200 and 880. On a screen
    // narrower than the box, the right-hand limit wins.
    const float x = std::min(std::max(position.x, half), screen.x - half);
    // With an offset of 150 and a height of 1920, a point at 960 puts the box at 1110, and one at
    // 1500 (a share of 0.78) puts it at 1350.
    return {x, position.y + (position.y / screen.y > TopZone ? -yOffset : yOffset), 0};
}

// The box and the banner share the panel, so a short message must not fade it out from under a longer one.
void GameNotificationPanel::ShowPanelFor(float seconds) {
    // If a banner needs the panel until second 10 and a box only until 8, it stays until 10.
    shownUntil = std::max(shownUntil, Time::RealNow() + seconds);
    showable->Show();
    showable->HideAfter(static_cast<float>(shownUntil - Time::RealNow()));
}

}  // namespace brimhold
