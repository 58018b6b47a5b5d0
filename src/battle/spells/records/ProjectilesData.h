#pragma once

#include "core/Prelude.h"

namespace brimhold {

class PrefabComponent;

/// Settings: the templates that carry every spell. They have no looks of their own, but for the zone's warnings.
struct ProjectilesData {
    Ref<PrefabComponent> SingleProjectile;
    Ref<PrefabComponent> BounceProjectile;
    Ref<PrefabComponent> ZoneProjectile;
    Ref<PrefabComponent> Zone;

    /// Throws when the design data has no such settings.
    static const ProjectilesData& Get();

    ENGINE_RECORD(ProjectilesData, (SingleProjectile, BounceProjectile, ZoneProjectile, Zone))
};

}  // namespace brimhold
