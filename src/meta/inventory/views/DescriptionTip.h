#pragma once

#include <string>

#include "data/entities/EntitiesDataManager.h"
#include "ui/tips/WindowTip.h"

namespace brimhold {

inline constexpr float DescriptionTipSeconds = 3;

/// What a tip says about a tapped stat or resource.
inline std::string DescriptionOf(int entityId) {
    const EntityData* entity = EntitiesDataManager::GetEntity(entityId);
    return entity ? entity->ItemDescrition : std::string();
}

}  // namespace brimhold
