/*
 * Builds a row for each listed stat that the entity data knows, and fills the rows with the values
 * that the player's equipment gives. Init only subscribes: the rows are made in OnInitWorld, and
 * the height is set after them because it depends on their number. UpdateItems makes no rows, so
 * before that event it has nothing to fill.
 */
#include "meta/inventory/details/PersonageCharacteristicsContent.h"

#include "core/WorldManager.h"
#include "data/records/CharacteristicInfo.h"
#include "engine/scene/Templates.h"
#include "meta/inventory/PlayerCharacteristicsBoost.h"
#include "meta/inventory/views/CharacteristicItem.h"
#include "ui/tips/WindowTip.h"

namespace brimhold {
namespace {

constexpr int RowsPerLine = 2;
constexpr float LineSpacing = 4;

}  // namespace

ENGINE_REGISTER(PersonageCharacteristicsContent)

void PersonageCharacteristicsContent::Init() {
    WorldManager::OnInitialization.AddUnique(this, &PersonageCharacteristicsContent::OnInitWorld);
}

void PersonageCharacteristicsContent::OnInitWorld() {
    CreateItems();
    UpdateContentSize();
}

void PersonageCharacteristicsContent::CreateItems() {
    for (const int id : personageCharacteristicsItems) {
        // Keeps an id listed twice, or a second run, from making another row for the same stat.
        if (items.contains(id) || !EntitiesDataManager::GetEntity(id)) continue;
        items[id] = Instantiate(itemViewPrefab->object, transform)->Get<CharacteristicItem>();
        items[id]->Init(windowTip);
    }
}

void PersonageCharacteristicsContent::UpdateContentSize() {
    // Counts the rows made, not the ids listed, so a skipped id leaves no gap.
    const int lines = RowsFor(CountOf(items), RowsPerLine);
    contentTransform->SetHeight(static_cast<float>(lines) * (itemViewPrefab->Height() + LineSpacing));
}

void PersonageCharacteristicsContent::UpdateItems() {
    for (const auto& [id, row] : items) {
        const bool isPercent = EntitiesDataManager::GetComponent<CharacteristicInfo>(id).IsPercent ||
                               Contains(additionalPercentCharacteristics, id);
        row->UpdateItem({id, PlayerCharacteristicsBoost::GetEquipmentCharacteristicValue(id), isPercent}, false);
    }
}

}  // namespace brimhold
