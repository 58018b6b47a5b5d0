#pragma once

#include "battle/flow/loot/DropLootSourceData.h"

namespace brimhold {

/// Generates and pays one kind of loot.
class DropTypeManagerBase {
public:
    /// None when nothing drops.
    virtual std::optional<Loot> CalculateDrop(const DropDataComponent& dropData,
                                              const DropLootSourceData& sourceData) const = 0;

    /// Shows the loot if there is `objectData`, credits it, and raises `onDropRelease`.
    void Release(const Event<const DropReleaseData&>& onDropRelease, const DropReleaseData& release,
                 const std::optional<DropObjectData>& objectData) const;

    /// How many packs suit a count.
    static int GetDropPackCount(int count);

protected:
    ~DropTypeManagerBase() = default;

private:
    virtual void Credit(int id, int count) const = 0;
};

}  // namespace brimhold
