/*
 * Stages a scene with two keys and a tap. B opens the window and rewrites the staged building's
 * upgrades, a tap on any card creates that building, and N fires its chosen slot once it stands on
 * the field. The data of the tapped card is ignored.
 */
#include "battle/flow/cards/OneOfThreeCardsWindowCreo.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "engine/platform/Input.h"

namespace brimhold {
namespace {

constexpr int StagedBuilding = 310;
constexpr int StagedSlot = 2;
constexpr int StagedLevel = 10;
constexpr int StagedActivations = 10;
constexpr float CloseDelay = 0.25f;

void StageUpgrades() {
    // Every slot is written, so levels left from earlier play cannot mix into the scene.
    for (int slot = 0; slot < BuildingsUpgradeSaveManager::SlotCount; ++slot) {
        BuildingsUpgradeSaveManager::SetLevel(StagedBuilding, slot, slot == StagedSlot ? StagedLevel : 0);
    }
}

void FireStagedBuilding() {
    // Only the first match fires; with none on the field the key does nothing.
    for (const Ref<InGameBuilding>& building : InGameBuildingManager::BuildingsOnField()) {
        if (building->BuildingId == StagedBuilding) return building->UseAbility(StagedSlot, StagedActivations, true);
    }
}

}  // namespace

ENGINE_REGISTER(OneOfThreeCardsWindowCreo)

void OneOfThreeCardsWindowCreo::OnUpdate() {
    if (Input::WasPressed(Key::B)) {
        Appear();
        StageUpgrades();
    }
    if (Input::WasPressed(Key::N)) FireStagedBuilding();
}

void OneOfThreeCardsWindowCreo::OnCardButtonClick(int index, const InGameCardData&) {
    PlaySelection(index);
    if (const auto buildings = InGameManager::InGameBuildingManager()) buildings->CreateNewBuilding(StagedBuilding);
    StartRoutine(CloseSoon());
}

Routine OneOfThreeCardsWindowCreo::CloseSoon() {
    // Gives the selection a quarter of a second of real time before the window closes.
    co_await RealSeconds(CloseDelay);
    CloseWindow();
}

}  // namespace brimhold
