/*
 * Opens the shop on the tab that fits the resource when a `NeedResourceItem` asks for it.
 */
#include "app/Bindings.h"
#include "menus/shop/ShopWindowManager.h"
#include "ui/resources/NeedResourceItem.h"

namespace brimhold {

void BindShop() {
    NeedResourceItem::OnOpenShop.Add(
        [](int resourceId) { ShopWindowManager::OpenShop(ShopWindowManager::GetTabTypeById(resourceId)); });
}

}  // namespace brimhold
