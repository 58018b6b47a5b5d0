/*
 * Sizes a bubble by the length of its text, lifts it above the point, pushes it back inside the
 * safe area, and then fades it in with a fade out already queued.
 */
#include "ui/tips/WindowTip.h"

#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"

namespace brimhold {
namespace {

constexpr Vec3 Lift{0, 150, 0};
constexpr Vec2 SmallestBubble{320, 120};
constexpr int CharactersPerRow = 12;
constexpr float CharacterWidth = 35;
constexpr float WidthTrim = 30;
constexpr float RowHeight = 60;

/// The shortest move that brings `box` wholly onto the screen.
Vec2 NudgeOntoScreen(const Rect& box) {
    const Rect screen = Screen::SafeArea();
    // A box from x = -20 to 300 on a screen from 0 to 1080 moves by +20; one that fits already
    // moves by 0.
    return glm::max(screen.min - box.min, 0.f) + glm::min(screen.max - box.max, 0.f);
}

}  // namespace

ENGINE_REGISTER(WindowTip)

void WindowTip::ShowTip(std::string text, Vec3 position, float delay) {
    showable->Hide();
    back->SetSize(BubbleSize(CharacterCount(text)));
    back->SetPosition(position + Lift);
    back->Translate({NudgeOntoScreen(back->WorldRect()), 0});
    if (tail) tail->SetPosition({position.x, tail->Position().y, 0});
    tipText->text = std::move(text);
    showable->Show();
    // Comes after Show, whose fade in keeps running because a delayed hide doesn't stop it.
    showable->HideAfter(delay);
}

Vec2 WindowTip::BubbleSize(int characters) {
    const auto length = static_cast<float>(characters);
    if (characters <= CharactersPerRow) {
        // 12 characters give 35 * 12 - 30 = 390; 8 would give 250, so the minimum of 320 holds.
        return {std::max(SmallestBubble.x, CharacterWidth * length - WidthTrim), SmallestBubble.y};
    }
    // 40 characters give 40 / 12 = 3.33, so 3 extra rows and a height of 120 + 180 = 300.
    const auto extraRows = static_cast<float>(RoundToInt(length / CharactersPerRow));
    return SmallestBubble + Vec2(0, RowHeight * extraRows);
}

}  // namespace brimhold
