/*
 * Lays a price out over a fixed set of cells and colours it against the stock. SetCosts stores the
 * price, fills the cells, fits the row and marks what is short. It leaves the alpha alone, so Show
 * must follow before a hidden row is seen, and Show checks the stock again.
 */
#include "ui/resources/CostItemsPanel.h"

#include "services/stock/Stock.h"

namespace brimhold {
namespace {

constexpr float EmptyRowX = 1.62f;
constexpr float HalfCellPitch = 0.54f;
constexpr float BackMargin = 0.3f;

}  // namespace

ENGINE_REGISTER(CostItemsPanel)

void CostItemsPanel::SetCosts(const CostData& costData) {
    resourceCost = costData.Cost;
    // Costs beyond the last cell are dropped here, which lets UpdateItems index the cells by cost
    // without a check.
    resourceCost.resize(std::min(resourceCost.size(), costItems.size()));
    for (int index = 0; index < CountOf(costItems); ++index) {
        const bool isUsed = HasIndex(resourceCost, index);
        costItems[index]->object->SetActive(isUsed);
        if (isUsed) costItems[index]->UpdateItem(resourceCost[index].ResourceType, resourceCost[index].Count);
    }
    CorrectSize();
    UpdateItems();
}

void CostItemsPanel::SetCost(int resourceId, int count) {
    SetCosts({{Cost{resourceId, count}}});
}

void CostItemsPanel::Show() {
    costCanvasGroup->alpha = 1;
    UpdateItems();
}

void CostItemsPanel::UpdateItems() {
    for (int index = 0; index < CountOf(resourceCost); ++index) {
        const Cost& cost = resourceCost[index];
        costItems[index]->UpdateItemEnough(cost.Count, Stock::GetCount(cost.ResourceType));
    }
}

void CostItemsPanel::CorrectSize() {
    const auto itemsCount = static_cast<float>(resourceCost.size());
    Vec3 position = costItemsContainer->LocalPosition();
    // Each cell moves the start half a pitch left to keep the row centred: 1 cell gives 1.08, 3
    // cells give 0.
    position.x = EmptyRowX - itemsCount * HalfCellPitch;
    costItemsContainer->SetLocalPosition(position);
    costItemsBackImage->Rectangle().SetWidth(itemsCount + BackMargin);
}

}  // namespace brimhold
