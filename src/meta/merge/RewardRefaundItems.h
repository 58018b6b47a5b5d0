#pragma once

#include <vector>

#include "services/stock/CostData.h"

namespace brimhold {

class ResourceItem;
class ShowableComponent;

/// The panel that shows a merge's refund, when there is one.
class RewardRefaundItems : public Component {
public:
    void Init();
    void UpdateItems(CostData refaundCostData);
    bool CanShow() const { return !costData.Cost.empty(); }
    void Show();
    void Hide();

private:
    Ref<ShowableComponent> showable;
    std::vector<Ref<ResourceItem>> items;
    CostData costData;

    ENGINE_COMPONENT(RewardRefaundItems, Component, ())
};

}  // namespace brimhold
