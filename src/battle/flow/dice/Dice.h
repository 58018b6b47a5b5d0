#pragma once

#include <functional>
#include <vector>

#include "battle/flow/dice/DiceRollFace.h"

namespace brimhold {

class DiceFaceViewLabels;
class DiceJumpAnim;
class InGameBuilding;

/// The player's only trigger in battle. Again and again it picks a building that is ready, rolls a face among the
/// slots that building has, jumps onto it and fires the slot.
class Dice : public Component {
public:
    void Init();
    /// It appears as soon as there is a building to land on. A temporary die neither waits for cooldowns nor starts
    /// them.
    void StartDice(bool tempDice);
    /// Stops it and lets it vanish.
    void FinishDice(std::function<void()> onComplete = {});
    /// Stops it and takes back its upgrades.
    void Cleanup();
    void OnDiceAppearComplete();

    void UpgradeFace(DiceFace face, int count);
    const DiceRollFace::Counts& GetActivationCounts() const { return diceRollFace->GetActivationCounts(); }

    /// The pause after each landing.
    float GetCooldown() const { return cooldown; }
    void SetCooldown(float value) { cooldown = value; }
    void SetJumpHeight(float height);

    /// The main die may set off early, so as to fire just when the building's cooldown ends.
    bool IsBuildingAvailable(Ref<InGameBuilding> building) const;

private:
    Routine Appear();
    Routine RollLoop();
    Routine Visit(Ref<InGameBuilding> building);
    std::vector<Ref<InGameBuilding>> AvailableBuildings() const;
    void ReleasePlace();

    float cooldown = 0.01f;

    Ref<DiceRollFace> diceRollFace;
    Ref<DiceJumpAnim> diceJumpAnim;
    Ref<DiceFaceViewLabels> diceViewLabels;
    RoutineHandle diceLoopCoro;
    /// The building whose landing spot it holds.
    Ref<InGameBuilding> nextBuilding;
    bool isTempDice = false;

    ENGINE_COMPONENT(Dice, Component, (cooldown))
};

}  // namespace brimhold
