/*
 * Maps a building role to one of two sprites held by the component.
 */
#include "menus/buildings/BuildingRoleTypeViewData.h"

namespace brimhold {

ENGINE_REGISTER(BuildingRoleTypeViewData)

Sprite BuildingRoleTypeViewData::GetRoleTypeIcon(BuildingRoleType roleType) const {
    // Any role other than Tower gets the barrack icon.
    return roleType == BuildingRoleType::Tower ? towerTypeIconSprite : barrackTypeIconSprite;
}

}  // namespace brimhold
