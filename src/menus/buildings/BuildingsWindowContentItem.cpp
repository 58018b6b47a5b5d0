/*
 * Draws one card, either as an empty place or as a building with its resource count and upgrade
 * dot. Init must come before UpdateItem, because it supplies the id and the colour table. After
 * that, the count and the dot can be refreshed on their own without redrawing the rest.
 */
#include "menus/buildings/BuildingsWindowContentItem.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/records/BuildingRecords.h"
#include "menus/buildings/BuildingNotification.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "services/stock/Stock.h"
#include "ui/style/WindowViewManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

namespace {

/// Buildings have no rarity of their own.
constexpr RarityType CardRarity = RarityType::Mythic;

}  // namespace

ENGINE_REGISTER(BuildingsWindowContentItem)

void BuildingsWindowContentItem::Init(int id, std::function<void(int)> onButtonClick,
                                      Ref<BuildingsWindowContentRarityColor> contentRarityColor) {
    currId = id;
    rarityColor = contentRarityColor;
    // The id is captured by value, so the tap does not depend on currId. The callback must not be
    // empty, since calling an empty std::function throws.
    button->onClick.Add(this, [id, onButtonClick = std::move(onButtonClick)] { onButtonClick(id); });
}

void BuildingsWindowContentItem::UpdateItem() {
    const auto& building = EntitiesDataManager::GetComponent<BuildingDataComponent>(currId);
    roleIconImage->sprite = WindowViewManager::GetBuildingRoleIconSprite(building.RoleType);
    // All three tints use the same fixed rarity, so cards do not differ in colour from one
    // building to another.
    backImage->color = rarityColor->GetBackColor(CardRarity);
    gradientImage->color = rarityColor->GetGradientColor(CardRarity);
    glowImage->color = rarityColor->GetGlowColor(CardRarity);
    buildingImage->sprite = SpriteManager::GetEntitySprite(currId);
    titleText->text = LocalesManager::LocaleNameEntity(currId);

    // Must be set before UpdateResourceCount, which looks up the stock by this field.
    currBuildingResourceId = building.MainResource;
    buildingResourceImage->sprite = SpriteManager::GetEntitySprite(currBuildingResourceId);
    UpdateResourceCount();
    UpdateCanUpgradeBuilding();

    // Undoes UpdateItemToEmpty, so a card that started empty shows its face and can be tapped.
    emptyShowable->HideImmediately();
    button->object->SetActive(true);
}

void BuildingsWindowContentItem::UpdateItemToEmpty() {
    emptyShowable->ShowImmediately();
    button->object->SetActive(false);
}

void BuildingsWindowContentItem::UpdateResourceCount() {
    buildingResourceCountText->text = TextFormater::CountTextToThousand(Stock::GetCount(currBuildingResourceId));
}

void BuildingsWindowContentItem::UpdateCanUpgradeBuilding() {
    // The dot shows if at least one ability slot of the building can be upgraded now.
    UpdateNotificationUpgrade(BuildingNotification::CanUpgradeBuilding(currId));
}

}  // namespace brimhold
