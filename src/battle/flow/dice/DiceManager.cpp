/*
 * Owns the main die and a list of temporary ones. The main die is fetched on first use, from the
 * scene if one is there and otherwise from the prefab. Temporary dice are created, started and
 * given a lifetime, and they leave the list once their vanishing animation has ended.
 */
#include "battle/flow/dice/DiceManager.h"

#include "battle/flow/dice/Dice.h"
#include "data/pool/PrefabsManager.h"
#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

constexpr float TestDieLifetime = 100;
constexpr float TestDieJumpHeight = 2.5f;

}  // namespace

ENGINE_REGISTER(DiceManager)
ENGINE_OPERATIONS(DiceManager, StartDiceRollTest, DiceUpgradeTest)

Ref<Dice> DiceManager::GetMainDice() {
    if (mainDice) return mainDice;

    mainDice = Scenes::Find<Dice>();
    if (mainDice) {
        // A die found in the scene still needs Init, while CreateDice has already called it on its
        // own.
        mainDice->Init();
    } else {
        // If creation fails, mainDice stays empty and the next call tries again.
        mainDice = CreateDice();
    }
    return mainDice;
}

Ref<Dice> DiceManager::CreateDice() {
    const Ref<PrefabComponent> prefab = PrefabsManager::Instantiate(std::string(DicePrefabId));
    const Ref<Dice> dice = prefab ? prefab->object->Get<Dice>() : nullptr;
    if (!dice) {
        Log::Error("Template {} is missing or is no die", DicePrefabId);
        return {};
    }
    dice->Init();
    return dice;
}

void DiceManager::StartMainDice() {
    if (const Ref<Dice> dice = GetMainDice()) dice->StartDice(false);
}

void DiceManager::Cleanup() {
    if (mainDice) mainDice->Cleanup();
    for (const Ref<Dice>& dice : tempDices) RemoveTempDice(dice);
}

void DiceManager::AddAndStartTempDice(float lifetime, float jumpHeight) {
    const Ref<Dice> dice = CreateDice();
    if (!dice) return;

    tempDices.push_back(dice);
    dice->SetJumpHeight(jumpHeight);
    dice->StartDice(true);
    // The lifetime counts from here, including any wait for a building to land on. If the die is
    // already gone by then, RemoveTempDice returns at once.
    CallAfter(lifetime, [this, dice] { RemoveTempDice(dice); });
}

void DiceManager::RemoveTempDice(Ref<Dice> tempDice) {
    if (!tempDice) return;
    // The manager may disappear before the animation ends, so it is held as a Ref and tested; the
    // die's object is destroyed either way.
    tempDice->FinishDice([self = Ref(this), tempDice] {
        if (self) RemoveFirst(self->tempDices, tempDice);
        Destroy(tempDice->object);
    });
}

void DiceManager::DiceUpgradeTest() {
    AddAndStartTempDice(TestDieLifetime, TestDieJumpHeight);
}

}  // namespace brimhold
