#pragma once

#include "data/entities/EntitiesDataManager.h"
#include "data/objects/IDComponent.h"

namespace brimhold {

/// A record of the entity that `unit` stands for; a default one when there is none.
template <class Record>
const Record& UnitRecord(Ref<SceneObject> unit) {
    return EntitiesDataManager::GetComponent<Record>(GetID(unit));
}

}  // namespace brimhold
