/*
 * Passes two cheats on to their services: one completes a quest, the other adds StockCount, 1000,
 * of the given resource.
 */
#include "devtools/panels/DevPanel.h"

#include "engine/scene/Operation.h"
#include "meta/quests/QuestManager.h"
#include "services/stock/Stock.h"

namespace brimhold {

ENGINE_REGISTER(DevPanel)
ENGINE_OPERATIONS(DevPanel, CompleteQuest, AddStock)

void DevPanel::CompleteQuest() {
    QuestManager::CompleteQuest();
}

void DevPanel::AddStock(int resId) {
    Stock::Add(resId, StockCount);
}

}  // namespace brimhold
