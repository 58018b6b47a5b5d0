#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "services/stock/CostData.h"
#include "ui/resources/CostItem.h"

namespace brimhold {

/// A centred row of cost cells that shows a whole price. It is measured in cells, so its template scales it up. It
/// starts hidden and does not listen to the stock.
class CostItemsPanel : public Component {
public:
    /// Shows as many of the costs as it has cells.
    void SetCosts(const CostData& costData);
    void SetCost(int resourceId, int count);
    void Show();
    void Hide() { costCanvasGroup->alpha = 0; }
    /// Marks in red what the stock cannot pay now.
    void UpdateItems();

private:
    void OnCreate() override { Hide(); }
    void CorrectSize();

    Ref<CanvasGroup> costCanvasGroup;
    std::vector<Ref<CostItem>> costItems;
    Ref<Transform> costItemsContainer;
    Ref<Image> costItemsBackImage;

    /// One for each active cell.
    std::vector<Cost> resourceCost;

    ENGINE_COMPONENT(CostItemsPanel, Component, (costCanvasGroup, costItems, costItemsContainer, costItemsBackImage))
};

}  // namespace brimhold
