#pragma once

#include "battle/flow/loot/DropTypeManagerBase.h"

namespace brimhold {

/// Loot for the stock: every resource that the drop lists, in a fixed count or one that grows with its source.
class DropManagerResources final : public DropTypeManagerBase {
public:
    std::optional<Loot> CalculateDrop(const DropDataComponent& dropData,
                                      const DropLootSourceData& sourceData) const override;

private:
    void Credit(int id, int count) const override;
};

}  // namespace brimhold
