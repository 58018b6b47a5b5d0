#pragma once

#include "core/Prelude.h"

namespace brimhold {

class Health;

/// Drops the loot that a killed unit's entity lists.
class DropSearcherManager {
public:
    static void Init();
    static void OnSomeDeath(Ref<Health> health, int id);

    /// While blocked, kills drop nothing.
    static bool BlockDrop();
    static void SetBlockDrop(bool blocked);
};

}  // namespace brimhold
