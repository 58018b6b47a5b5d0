/*
 * Gives each unlocked building a card and keeps the cards up to date. Init collects the cards and
 * empties them, then each UpdateItems refreshes the cards in use and adds those for newly unlocked
 * buildings. A tap on a card opens the upgrade window for its building.
 */
#include "menus/buildings/BuildingsWindowContent.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "menus/buildings/BuildingUpgradesWindow.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(BuildingsWindowContent)

void BuildingsWindowContent::Init() {
    viewItems = object->GetAllInChildren<BuildingsWindowContentItem>();
    for (const Ref<BuildingsWindowContentItem>& card : viewItems) card->UpdateItemToEmpty();
}

void BuildingsWindowContent::UpdateItems() {
    // Runs before new buildings are added, since AddItem already draws a new card in full.
    for (const auto& [id, card] : items) {
        card->UpdateResourceCount();
        card->UpdateCanUpgradeBuilding();
    }
    for (const int id : BuildingsUpgradeSaveManager::GetUnlockedBuildings()) {
        if (!items.contains(id)) AddItem(id);
    }
    UpdateCountText();
}

void BuildingsWindowContent::AddItem(int id) {
    if (items.size() == viewItems.size()) return Log::Error("No card is left for building {}", id);
    // The number of cards in use is also the index of the first free one: with five in use,
    // viewItems[5] is next. This holds because entries are not removed from items.
    const Ref<BuildingsWindowContentItem> card = viewItems[items.size()];
    card->Init(id, &OnItemButtonClick, contentRarityColor);
    card->UpdateItem();
    items[id] = card;
}

void BuildingsWindowContent::UpdateCountText() {
    countText->text = fmt::format("{}/{}", items.size(), AllBuildingsCount);
}

void BuildingsWindowContent::OnItemButtonClick(int id) {
    WindowManager::GetWindow<BuildingUpgradesWindow>()->OpenWindowData(id);
}

}  // namespace brimhold
