/*
 * Gathers the badges and hands out free ones, with each badge's active flag as the only record of
 * whether it is taken.
 */
#include "menus/offers/timed/ShopOfferPanel.h"

#include "menus/offers/timed/ShopOfferHUDItem.h"
#include "menus/offers/timed/ShopOfferWindowManager.h"

namespace brimhold {

ENGINE_REGISTER(ShopOfferPanel)

void ShopOfferPanel::OnStart() {
    // Makes sure the manager has started; its start looks for the panel and calls Init on it.
    ShopOfferWindowManager::Init();
}

void ShopOfferPanel::Init() {
    items = object->GetAllInChildren<ShopOfferHUDItem>();
    for (const Ref<ShopOfferHUDItem>& item : items) item->Release();
}

Ref<ShopOfferHUDItem> ShopOfferPanel::GetFreeItem() const {
    const auto free = std::ranges::find_if(items, [](const auto& item) { return !item->object->IsActiveSelf(); });
    return free == items.end() ? nullptr : *free;
}

}  // namespace brimhold
