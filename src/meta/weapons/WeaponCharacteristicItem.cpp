/*
 * Animates a bar to a characteristic's share of its maximum, so 30 of 120 fills a quarter, and
 * passes the rest to the item it wraps.
 */
#include "meta/weapons/WeaponCharacteristicItem.h"

#include "engine/ui/UiTweens.h"

namespace brimhold {
namespace {

constexpr float FillSeconds = 0.1f;

}  // namespace

ENGINE_REGISTER(WeaponCharacteristicItem)

float WeaponCharacteristicItem::FillOf(float count, float maxCount) {
    // Avoids dividing by zero: without a maximum, a positive count fills the whole bar.
    if (maxCount == 0) return count > 0 ? 1 : 0;
    return Clamp01(count / maxCount);
}

void WeaponCharacteristicItem::UpdateItem(int id, std::string title, float count, const Sprite& sprite,
                                          float maxCount) {
    Tweens::Kill(fillImage);
    Tweens::Fill(fillImage, FillOf(count, maxCount), FillSeconds).Linear().RealTime();
    characteristicItem->UpdateItem(id, std::move(title), count, sprite, false, false);
}

}  // namespace brimhold
