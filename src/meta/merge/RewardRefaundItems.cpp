/*
 * Fills the resource cells with a refund and shows the panel only if there is a cost; Init must
 * run first to find the cells.
 */
#include "meta/merge/RewardRefaundItems.h"

#include "meta/inventory/views/ResourceItem.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

ENGINE_REGISTER(RewardRefaundItems)

void RewardRefaundItems::Init() {
    showable = object->Get<ShowableComponent>();
    // Inactive cells are included, or those switched off at this moment would be missed.
    items = object->GetAllInChildren<ResourceItem>(Include::Inactive);
}

void RewardRefaundItems::UpdateItems(CostData refaundCostData) {
    costData = std::move(refaundCostData);
    ResourceItem::ShowCosts(items, costData);
}

void RewardRefaundItems::Show() {
    if (!CanShow()) return Hide();
    object->SetActive(true);
    showable->Show();
}

void RewardRefaundItems::Hide() {
    showable->Hide();
    object->SetActive(false);
}

}  // namespace brimhold
