#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/inventory/OwnedItem.h"

namespace brimhold {

/// The picture of an item wherever one is shown: its icon and level in the colours of its rarity.
class EquipmentItem : public Component {
public:
    /// Players count levels from 1.
    void UpdateItem(RarityType rarityType, int level, const Sprite& iconSprite);
    void UpdateItem(const OwnedItem& item) { UpdateItem(item.design.Rarity(), item.level, item.design.Icon()); }

    /// Pulses until `ResetItem`.
    void GlowAnim();
    void ResetItem();
    void PlayBumpLevelAnim();
    void PlayBumpAnim();

private:
    Ref<Image> backImage;
    Ref<Image> frontImage;
    Ref<Image> iconImage;
    Ref<Image> borderImage;
    Ref<Text> levelText;
    Ref<CanvasGroup> glowImage;

    ENGINE_COMPONENT(EquipmentItem, Component, (backImage, frontImage, iconImage, borderImage, levelText, glowImage))
};

}  // namespace brimhold
