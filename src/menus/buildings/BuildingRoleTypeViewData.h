#pragma once

#include "data/records/BuildingRecords.h"
#include "engine/render/Sprite.h"

namespace brimhold {

/// Role icons for a window that wants other ones than those of `WindowViewManager`.
class BuildingRoleTypeViewData : public Component {
public:
    Sprite GetRoleTypeIcon(BuildingRoleType roleType) const;

private:
    Sprite towerTypeIconSprite;
    Sprite barrackTypeIconSprite;

    ENGINE_COMPONENT(BuildingRoleTypeViewData, Component, (towerTypeIconSprite, barrackTypeIconSprite))
};

}  // namespace brimhold
