/*
 * Each enable starts a countdown to the pool, and disabling or Cancel stops it, so that none
 * carries over into the next use.
 */
#include "battle/spells/views/AutoDestroy.h"

#include "data/pool/PrefabsManager.h"

namespace brimhold {

ENGINE_REGISTER(AutoDestroy)
ENGINE_OPERATIONS(AutoDestroy, Cancel)

void AutoDestroy::OnEnable() {
    delayedDestroy = DelayCallManager::DelayCall(
        this, [this] { PrefabsManager::Destroy(object); }, destroyTime);
}

void AutoDestroy::Cancel() {
    std::exchange(delayedDestroy, {}).Cancel();
}

}  // namespace brimhold
