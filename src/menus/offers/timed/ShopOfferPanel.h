#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

class ShopOfferHUDItem;

/// Holds the badges of the running offers, and so limits how many can run at once. Offers start only once it has.
class ShopOfferPanel : public Component {
public:
    /// Takes the active badges below it, and puts them away.
    void Init();
    /// Empty when all are in use.
    Ref<ShopOfferHUDItem> GetFreeItem() const;

private:
    void OnStart() override;

    std::vector<Ref<ShopOfferHUDItem>> items;

    ENGINE_COMPONENT(ShopOfferPanel, Component, ())
};

}  // namespace brimhold
