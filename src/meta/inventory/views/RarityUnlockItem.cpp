/*
 * Shows the perks an item gains with rarity, and which of them it has reached. UpdateRarityUnlocks
 * looks up the perk for each cell and chooses the form by the cell's text field: a line if it has
 * one, a badge if not. A line shows its lock or tick in an image of its own, while a badge has one
 * icon that shows either the perk or the lock.
 */
#include "meta/inventory/views/RarityUnlockItem.h"

#include "meta/inventory/views/RarityColors.h"

namespace brimhold {
namespace {

constexpr Vec2 LineTickSize{30};
constexpr Vec2 LineLockSize{60};
constexpr Vec2 BadgeIconSize{40};
constexpr Vec2 BadgeLockSize{50};

}  // namespace

ENGINE_REGISTER(RarityUnlockItem)

void RarityUnlockItem::UpdateRarityUnlocks(std::span<const Ref<RarityUnlockItem>> cells, const EquipmentDesign& item,
                                           RarityType first) {
    for (int index = 0; index < CountOf(cells); ++index) {
        const Ref<RarityUnlockItem> cell = cells[index];
        // The cell at index 2 stands for the rarity two values above `first`, so the order of the
        // cells matters.
        const auto rarity = static_cast<RarityType>(static_cast<int>(first) + index);
        const RarityUnlockData* perk = item.PerkAt(rarity);
        cell->object->SetActive(perk != nullptr);
        if (!perk) continue;

        // A perk opens at its own rarity, not just above it.
        const bool isUnlocked = item.Rarity() >= rarity;
        if (cell->text) {
            cell->UpdateItem(rarity, perk->Sprite, perk->Description, isUnlocked);
        } else {
            cell->UpdateItem(rarity, perk->Sprite, isUnlocked);
        }
    }
}

void RarityUnlockItem::UpdateItem(RarityType rarityType, const Sprite& sprite, std::string description,
                                  bool isUnlocked) {
    blockImage->sprite = isUnlocked ? unlockSprite : lockSprite;
    blockImage->color = backRarityImage->color = RarityColors::Of(rarityType).border;
    blockImage->Rectangle().SetSize(isUnlocked ? LineTickSize : LineLockSize);
    icon->sprite = sprite;
    text->text = std::move(description);
}

void RarityUnlockItem::UpdateItem(RarityType rarityType, const Sprite& sprite, bool isUnlocked) {
    if (isUnlocked && !sprite) return;
    const Color color = RarityColors::Of(rarityType).border;
    icon->sprite = isUnlocked ? sprite : lockSprite;
    // White leaves the perk's picture in its own colours, while the lock takes the rarity's.
    icon->color = isUnlocked ? Color::White : color;
    icon->Rectangle().SetSize(isUnlocked ? BadgeIconSize : BadgeLockSize);
    backRarityImage->SetEnabled(isUnlocked);
    backRarityImage->color = color;
}

}  // namespace brimhold
