/*
 * One dialog serves for a plain question, an offer of one item and an offer of several, the offers
 * with a price on the button. The overloads feed into each other: a single item becomes a map with
 * one entry, and the map version runs the plain version before it adds the offer. Answer runs the
 * given action, hides the dialog and clears the offer.
 */
#include "ui/windows/WindowConfirm.h"

#include "services/SpriteManager.h"
#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

SceneSingleton<WindowConfirm> instance;

}  // namespace

ENGINE_REGISTER(WindowConfirm)

Ref<WindowConfirm> WindowConfirm::Instance() {
    return instance.Get();
}

void WindowConfirm::OnCreate() {
    confirmButton->onClick.Add(this, &WindowConfirm::OnConfirmButton);
    cancelButton->onClick.Add(this, &WindowConfirm::OnCancelButton);
    closeButton->onClick.Add(this, &WindowConfirm::OnCancelButton);
    // Cells that start out inactive have to be found too, since an offer takes its cells from this
    // list.
    items = grid->GetAllInChildren<RewardAdWorldPromoItem>(Include::Inactive);
}

void WindowConfirm::ShowWindowConfirm(Action onConfirm, Action onCancel, std::string description, std::string title) {
    // Removes what an earlier offer left, so a plain question doesn't appear with its items or
    // price.
    Cleanup();
    onConfirmAction = std::move(onConfirm);
    onCancelAction = std::move(onCancel);
    titleText->text = std::move(title);
    descriptionText->object->SetActive(!description.empty());
    descriptionText->text = std::move(description);
    showable->Show();
}

void WindowConfirm::ShowWindowConfirm(Action onConfirm, Action onCancel, std::string description, int getId,
                                      int getCount, int costId, int costCount, std::string title) {
    ShowWindowConfirm(std::move(onConfirm), std::move(onCancel), std::move(description), {{getId, getCount}}, costId,
                      costCount, std::move(title));
}

void WindowConfirm::ShowWindowConfirm(Action onConfirm, Action onCancel, std::string description,
                                      const OrderedMap<int, int>& getIdCount, int costId, int costCount,
                                      std::string title) {
    // Has to come first, because its Cleanup switches off the grid, the price and the cells that
    // the lines below switch on.
    ShowWindowConfirm(std::move(onConfirm), std::move(onCancel), std::move(description), std::move(title));
    buttonCostItem->UpdateItem(costId, costCount);
    ShowOffer(true);

    auto cell = items.begin();
    for (const auto& [id, count] : getIdCount) {
        // With 3 cells and 5 entries, the first 3 in the map's order are shown and the other 2 are
        // left out.
        if (cell == items.end()) break;
        const Ref<RewardAdWorldPromoItem> item = *cell++;
        item->UpdateItem(SpriteManager::GetEntitySprite(id), count);
        item->object->SetActive(true);
    }
}

void WindowConfirm::Answer(Action action) {
    // An empty action is allowed; the dialog then just closes.
    if (action) action();
    showable->Hide();
    Cleanup();
}

void WindowConfirm::Cleanup() {
    for (const Ref<RewardAdWorldPromoItem>& item : items) item->object->SetActive(false);
    ShowOffer(false);
}

void WindowConfirm::ShowOffer(bool shown) {
    grid->SetActive(shown);
    buttonCostItem->object->SetActive(shown);
    // The plain text and the price take turns: an offer shows the price, a question the text.
    confirmButtonText->object->SetActive(!shown);
}

}  // namespace brimhold
