/*
 * Plays a short hint from a pooled object. StartAnimation resets what the last use changed, then
 * moves, grows and fades it together.
 */
#include "ui/tips/TipView.h"

#include "data/pool/PrefabsManager.h"
#include "engine/render/WorldTweens.h"
#include "services/SpriteManager.h"

namespace brimhold {
namespace {

constexpr float RiseSeconds = 0.3f;
constexpr float FadeDelay = 0.2f;
constexpr float FadeSeconds = 2;

// The old fade is stopped before the alpha is reset, so that it cannot dim the reused visual.
Tween FadeAway(Ref<FlatVisual> visual) {
    Tweens::Kill(visual);
    visual->color.a = 1;
    return Tweens::Fade(visual, 0, FadeSeconds).With(Ease::OutCubic).After(FadeDelay);
}

}  // namespace

ENGINE_REGISTER(TipView)

void TipView::StartAnimation(Vec3 position, int level, PlayerUpgradeType playerUpgradeType) {
    sprite->sprite =
        SpriteManager::GetSprite(fmt::format("{}{}", EnumName(playerUpgradeType), SaturatingSubtract(level, 1)));
    sprite->SetEnabled(static_cast<bool>(sprite->sprite));
    sprite->color = Color::White;
    countText->text = fmt::format("Need {} lvl", level);

    transform->SetLocalScale(Vec3(0));
    transform->SetPosition(position);
    Tweens::Move(transform, position + upOffset, RiseSeconds);
    Tweens::Scale(transform, 1, RiseSeconds);
    FadeAway(countText);
    // Both fades end after 2.2 seconds, well past the 0.3 second rise, so the object goes back
    // once nothing is left to see.
    FadeAway(sprite).OnComplete(this, [this] { PrefabsManager::Destroy(object); });
}

}  // namespace brimhold
