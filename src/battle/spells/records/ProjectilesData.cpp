/*
 * Looks the projectile templates up in the design data on each call, and throws when they are
 * absent, since a reference cannot be null.
 */
#include "battle/spells/records/ProjectilesData.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabComponent.h"

namespace brimhold {

ENGINE_REGISTER(ProjectilesData)

const ProjectilesData& ProjectilesData::Get() {
    const ProjectilesData* settings = EntitiesDataManager::GetManagerData<ProjectilesData>();
    if (!settings) throw std::runtime_error("The design data has no ProjectilesData");
    return *settings;
}

}  // namespace brimhold
