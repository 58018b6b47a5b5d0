/*
 * Drives a die from its appearance through an endless loop of visits to buildings. Init comes
 * first, then StartDice, which waits for an available building, grows the die and enters RollLoop.
 * During a visit the die reserves the building's landing place, and nextBuilding remembers which
 * one. Stopping the routines can cut a visit short, so whatever stops them also has to release
 * that place.
 */
#include "battle/flow/dice/Dice.h"

#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/dice/DiceBuildingPlace.h"
#include "battle/flow/dice/DiceFaceViewLabels.h"
#include "battle/flow/dice/DiceJumpAnim.h"

namespace brimhold {

ENGINE_REGISTER(Dice)

void Dice::Init() {
    diceRollFace = object->Get<DiceRollFace>();
    diceJumpAnim = object->Get<DiceJumpAnim>();
    diceViewLabels = object->GetInChildren<DiceFaceViewLabels>();
    diceViewLabels->Init();
    diceViewLabels->SetAllLabels(GetActivationCounts());
}

void Dice::StartDice(bool tempDice) {
    // Set before the routine starts, because the search for available buildings depends on it.
    isTempDice = tempDice;
    StartRoutine(Appear());
}

void Dice::FinishDice(std::function<void()> onComplete) {
    StopRoutines();
    // A stopped Visit never reaches its own release, and the building would stay closed to other
    // dice.
    ReleasePlace();
    diceJumpAnim->PlayDisappearAnim(std::move(onComplete));
}

void Dice::Cleanup() {
    StopRoutines();
    ReleasePlace();
    diceJumpAnim->Cleanup();
    // The counts are reset first, since the labels are then redrawn from them.
    diceRollFace->SetDefaultActivationCount();
    diceViewLabels->SetAllLabels(GetActivationCounts());
}

void Dice::OnDiceAppearComplete() {
    // Ends a loop that may still be running, so that two never steer the same die.
    diceLoopCoro.Stop();
    ReleasePlace();
    diceLoopCoro = StartRoutine(RollLoop());
}

void Dice::UpgradeFace(DiceFace face, int count) {
    diceRollFace->UpgradeFaceCount(face, count);
    // The label shows the count read back after the upgrade, not the amount passed in.
    diceViewLabels->SetLabel(face, diceRollFace->GetActivationCount(face));
    diceJumpAnim->PlayUpgradeAnim();
}

void Dice::SetJumpHeight(float height) {
    diceJumpAnim->SetJumpHeight(height);
}

bool Dice::IsBuildingAvailable(Ref<InGameBuilding> building) const {
    if (!building || !building->IsWork || !building->DiceBuildingPlace()->IsFree()) return false;
    // With the default jump of 1.5 seconds, AnimTime is 1.4, so a building with 1.4 seconds of
    // cooldown left already qualifies.
    return isTempDice || building->GetCooldown().remaining <= diceJumpAnim->AnimTime();
}

Routine Dice::Appear() {
    while (AvailableBuildings().empty()) co_await NextFrame();
    co_await diceJumpAnim->PlayAppearAnim();
    OnDiceAppearComplete();
}

Routine Dice::RollLoop() {
    // Visit returns shortly before touch-down, so each round first waits for the animation to end;
    // a jump requested earlier would be ignored.
    while (true) {
        while (diceJumpAnim->IsAnimNow()) co_await NextFrame();

        const std::vector<Ref<InGameBuilding>> buildings = AvailableBuildings();
        if (buildings.empty()) {
            co_await NextFrame();
            continue;
        }
        co_await Visit(Random::Pick(buildings));
        co_await Seconds(cooldown);
    }
}

Routine Dice::Visit(Ref<InGameBuilding> building) {
    const DiceRoll roll = diceRollFace->RollWithInfo(building->GetAvailableAbilityIndexes());
    Log::Info(" Dice Roll => Building: {}. Face: {}, AbilityIndex: {}, activationCount: {}", building->object->name,
              EnumName(roll.face), roll.abilityIndex, roll.activationCount);

    nextBuilding = building;
    building->DiceBuildingPlace()->SetPlace();
    diceJumpAnim->PlayJumpAnim(building->DiceBuildingPlace()->transform->Position(), roll.face);
    co_await Seconds(diceJumpAnim->AnimTime());

    // The building may have gone during the flight, so it is tested again before it fires.
    if (building) building->UseAbility(roll.abilityIndex, roll.activationCount, !isTempDice);
    ReleasePlace();
}

std::vector<Ref<InGameBuilding>> Dice::AvailableBuildings() const {
    std::vector<Ref<InGameBuilding>> available;
    for (const Ref<InGameBuilding>& building : InGameBuildingManager::BuildingsOnField()) {
        if (IsBuildingAvailable(building)) available.push_back(building);
    }
    return available;
}

void Dice::ReleasePlace() {
    if (nextBuilding) nextBuilding->DiceBuildingPlace()->UnsetPlace();
    // Forgetting the building keeps a second call from freeing a place that another die has since
    // taken.
    nextBuilding = {};
}

}  // namespace brimhold
