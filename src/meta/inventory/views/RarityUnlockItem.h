#pragma once

#include <span>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/inventory/EquipmentDesign.h"

namespace brimhold {

/// What an item gains at one rarity, locked until it gets there: either a line of text or a small badge.
class RarityUnlockItem : public Component {
public:
    /// Fills `cells` with the item's perks, one for each rarity from `first` up, and hides those that have none.
    static void UpdateRarityUnlocks(std::span<const Ref<RarityUnlockItem>> cells, const EquipmentDesign& item,
                                    RarityType first);

    /// As a line.
    void UpdateItem(RarityType rarityType, const Sprite& sprite, std::string description, bool isUnlocked);
    /// As a badge.
    void UpdateItem(RarityType rarityType, const Sprite& sprite, bool isUnlocked);

private:
    /// A badge has neither of these two.
    Ref<Text> text;
    Ref<Image> blockImage;

    Ref<Image> icon;
    Ref<Image> backRarityImage;
    Sprite lockSprite;
    Sprite unlockSprite;

    ENGINE_COMPONENT(RarityUnlockItem, Component, (text, blockImage, icon, backRarityImage, lockSprite, unlockSprite))
};

}  // namespace brimhold
