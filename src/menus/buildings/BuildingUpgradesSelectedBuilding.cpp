/*
 * Shows name, picture, role and main power of one building. UpdateItem sets the power at once,
 * while a level change of that same building makes the number count from the old power to the new
 * one. tempPower links the two by holding the power last given to the text.
 */
#include "menus/buildings/BuildingUpgradesSelectedBuilding.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/BuildingRecords.h"
#include "services/SpriteManager.h"
#include "services/locales/LocalesManager.h"
#include "ui/style/WindowViewManager.h"

namespace brimhold {

namespace {

// Length of the count, whatever the size of the gain.
constexpr float CountSeconds = 1;

}  // namespace

ENGINE_REGISTER(BuildingUpgradesSelectedBuilding)

void BuildingUpgradesSelectedBuilding::Init() {
    BuildingsUpgradeSaveManager::OnChangeLevel.Add(this, &BuildingUpgradesSelectedBuilding::OnChangeLevel);
}

void BuildingUpgradesSelectedBuilding::UpdateItem(int id) {
    buildingId = id;
    // Stored as well as shown, because the next level change starts counting from it.
    tempPower = BuildingsUpgradeSaveManager::GetBuildingMainPower(id);
    titleText->text = LocalesManager::LocaleNameEntity(id);
    anim->SetText(std::to_string(tempPower));
    buildingImage->sprite = SpriteManager::GetEntitySprite(id);
    roleTypeImage->sprite = WindowViewManager::GetBuildingRoleIconSprite(
        EntitiesDataManager::GetComponent<BuildingDataComponent>(id).RoleType);
}

void BuildingUpgradesSelectedBuilding::OnChangeLevel(int id) {
    // The event covers all buildings, and this portrait follows the one on display.
    if (id != buildingId) return;
    const int power = BuildingsUpgradeSaveManager::GetBuildingMainPower(id);
    // The exchange hands over the old power as the start and stores the new one. Going from 120 to
    // 150 counts between these two, and the next purchase starts at 150.
    anim->PlayAnim(std::exchange(tempPower, power), power, CountSeconds);
    powerPumpAnim->PlayPumpAnim();
}

}  // namespace brimhold
