#pragma once

#include <string>

#include "battle/spells/records/SpellData.h"
#include "data/pool/PooledRef.h"

namespace brimhold {

class Health;

/// Takes what a spell shows out of the pool, as good as new, until the level unloads at the latest. Without a
/// template nothing is made.
class SpellViews {
public:
    static Ref<PrefabComponent> Place(Ref<PrefabComponent> prefab, Vec3 position);
    /// It turns with `parent`, but keeps the size of its template.
    static Ref<PrefabComponent> Attach(Ref<PrefabComponent> prefab, Ref<Transform> parent, Vec3 localPosition = {});

    /// The spell's impact on a unit, with its sound.
    static void ShowHit(const SpellData& spell, const Health& unit);
    /// Plays a sound that many hits may ask for at once.
    static void PlayImpactSound(const std::string& soundName);
    static Vec3 MiddleOf(const Health& unit);
};

}  // namespace brimhold
