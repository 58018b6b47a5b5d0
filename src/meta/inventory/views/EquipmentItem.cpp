/*
 * Draws an item's icon, level and rarity colours, and runs its glow, bump and flash. Each
 * animation first stops the tween already running on its view, so repeated calls don't pile up.
 * UpdateItem leaves the glow alone, so a cell that is given another item needs ResetItem as well.
 */
#include "meta/inventory/views/EquipmentItem.h"

#include "engine/ui/UiTweens.h"
#include "meta/inventory/views/Bump.h"
#include "meta/inventory/views/RarityColors.h"

namespace brimhold {
namespace {

constexpr float GlowSeconds = 1;
constexpr Color Flash = Color::FromBytes(216, 1, 255);
constexpr float FlashInSeconds = 0.2f;
constexpr float FlashOutSeconds = 0.25f;

}  // namespace

ENGINE_REGISTER(EquipmentItem)

void EquipmentItem::UpdateItem(RarityType rarityType, int level, const Sprite& iconSprite) {
    const RarityColors colors = RarityColors::Of(rarityType);
    frontImage->color = colors.front;
    borderImage->color = colors.border;
    iconImage->sprite = iconSprite;
    // The saturating add keeps the largest level from overflowing.
    levelText->text = fmt::format("lv.{}", SaturatingAdd(level, 1));
}

void EquipmentItem::GlowAnim() {
    // The pulse swings between the alpha it starts from and 1, so it has to start from 0.
    ResetItem();
    Tweens::Fade(glowImage, 1, GlowSeconds).Linear().RealTime().Forever(Loop::Yoyo);
}

void EquipmentItem::ResetItem() {
    Tweens::Kill(glowImage);
    glowImage->alpha = 0;
}

void EquipmentItem::PlayBumpLevelAnim() {
    Bump(levelText->transform);
}

void EquipmentItem::PlayBumpAnim() {
    PlayBumpLevelAnim();
    Bump(iconImage->transform);
    Tweens::Kill(backImage);
    // The second tint returns the back to white, even when this flash has cut an earlier one
    // short.
    Tweens::Tint(backImage, Flash, FlashInSeconds)
        .Linear()
        .Then(Tweens::Tint(backImage, Color::White, FlashOutSeconds).Linear())
        .RealTime();
}

}  // namespace brimhold
