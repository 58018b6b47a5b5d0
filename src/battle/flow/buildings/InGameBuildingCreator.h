#pragma once

#include "core/Prelude.h"

namespace brimhold {

class InGameBuilding;

/// Makes the object of a building entity.
class InGameBuildingCreator {
public:
    /// Empty, and logged, when the entity has no building's template.
    static Ref<InGameBuilding> CreateBuilding(int buildingId);
};

}  // namespace brimhold
