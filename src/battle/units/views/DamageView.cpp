/*
 * Shows one number per call and reuses the view for the next. The sign of the count picks between
 * heal and damage colours, while the text shows only its size. Each start kills the tweens left on
 * text and transform before setting them anew, and the last tween hands the object back through
 * `PrefabsManager`.
 */
#include "battle/units/views/DamageView.h"

#include "data/pool/PrefabsManager.h"
#include "engine/render/WorldText.h"
#include "engine/render/WorldTweens.h"

namespace brimhold {
namespace {

constexpr float LeastHeight = 3;
constexpr float GreatestHeight = 4;
constexpr float FontSize = 6;
constexpr float CritFontSize = 9;

}  // namespace

ENGINE_REGISTER(DamageView)

void DamageView::OnCreate() {
    upOffset = Axis::Up * Random::Range(LeastHeight, GreatestHeight);
}

void DamageView::OnUpdate() {
    countText->order = transform->SiblingIndex();
}

void DamageView::StartAnimation(int count, Vec3 position, bool isCrit, DamageType damageType) {
    if (count == 0) count = 1;
    Tweens::Kill(countText);
    countText->text = std::to_string(std::llabs(count));
    countText->color = ColorOf(count, isCrit, damageType).WithAlpha(1);
    countText->fontSize = isCrit ? CritFontSize : FontSize;

    const Vec3 start = position + upOffset;
    Tweens::Kill(transform);
    transform->SetLocalScale(Vec3(1));
    transform->SetPosition(start);
    // Both targets are absolute heights measured from `start`: with the default offsets, a number
    // starting at 5 rises to 6 and then falls to 4.
    Tweens::MoveY(transform, start.y + moveUpOffset.y, moveUpDuration)
        .Linear()
        .Then(Tweens::MoveY(transform, start.y + moveDownOffset.y, moveDownDuration).Linear())
        .OnComplete(this, [this] { PrefabsManager::Destroy(object); });
}

Color DamageView::ColorOf(int count, bool isCrit, DamageType damageType) const {
    // Order matters: a critical heal keeps the heal colour, and a critical hit hides its damage
    // type.
    if (count > 0) return healColor;
    if (isCrit) return critDamageColor;
    return damageType == DamageType::Magic ? magicDamageColor : physicDamageColor;
}

}  // namespace brimhold
