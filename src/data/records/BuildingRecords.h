#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

enum class BuildingRoleType { Barrack, Tower };
ENGINE_ENUM(BuildingRoleType, Barrack, Tower)

/// A building that can stand behind the wall.
struct BuildingDataComponent {
    /// Seconds before the die may land on it again.
    float Cooldown = 0;
    /// The resource that its upgrades cost besides gold.
    int MainResource = 0;
    /// One ability id for each slot.
    std::vector<int> Abilities;
    /// The cards that unlock together with it.
    std::vector<int> DefaultCards;
    BuildingRoleType RoleType = BuildingRoleType::Barrack;

    ENGINE_RECORD(BuildingDataComponent, (Cooldown, MainResource, Abilities, DefaultCards, RoleType))
};

/// A building whose workers gather a resource.
struct WorkerBuildingDataComponent {
    int CollectResourceId = 0;
    int DefaultStockCapacity = 0;
    int DefaultWorkersCount = 0;
    int WorkerMinePower = 0;
    int OfflineMineSpeedByWorker = 0;

    ENGINE_RECORD(WorkerBuildingDataComponent, (CollectResourceId, DefaultStockCapacity, DefaultWorkersCount,
                                                WorkerMinePower, OfflineMineSpeedByWorker))
};

}  // namespace brimhold
