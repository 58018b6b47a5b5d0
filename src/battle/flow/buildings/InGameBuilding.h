#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/flow/abilities/InGameAbilityData.h"

namespace brimhold {

class Abilities;
class BuildingExp;
class BuildingIndCooldown;
class BuildingLvlUp;
class DiceBuildingPlace;
class DiceMultiplySideAnim;

/// A building on the field. It counts its cooldown down and fires an ability slot when the die lands on it.
class InGameBuilding : public Component {
public:
    using Callback = std::function<void(Ref<InGameBuilding>)>;

    struct CooldownState {
        /// Below 0 once it has passed.
        float remaining;
        float full;
    };

    float DefaultCooldown = 0;
    /// The fraction that cards have taken off it.
    float ReducedCooldown = 0;
    /// Whether the die may land on it.
    bool IsWork = false;
    std::string HolderUniqueId;
    int BuildingId = 0;

    /// Takes the slots that the player has unlocked, at their saved levels.
    void Initialization(int buildingId, std::string holderUniqueId, Callback onStartWork = {});
    void StartWork();
    void BuildAnimation() { StartWork(); }

    void UseAbility(int index, int cubeCount, bool needCooldown);

    float Cooldown() const { return DefaultCooldown - DefaultCooldown * ReducedCooldown; }
    CooldownState GetCooldown() const { return {currentCooldown, Cooldown()}; }
    void ResetCooldown() { currentCooldown = 0; }

    std::vector<int> GetAvailableAbilityIndexes() const;
    // Null for a slot that is locked.
    InGameAbilityData* GetInGameAbilityDataByIndex(int index) const;
    InGameAbilityData* GetInGameAbilityData(int abilityId) const;

    Ref<brimhold::DiceBuildingPlace> DiceBuildingPlace() const { return diceBuildingPlace; }
    Ref<brimhold::BuildingLvlUp> BuildingLvlUp() const { return lvlUp; }

private:
    void OnUpdate() override { currentCooldown -= Time::Delta(); }
    void OnUpdateModificators(const std::string& ownerUniqueId);

    Ref<Abilities> abilities;
    Ref<brimhold::DiceBuildingPlace> diceBuildingPlace;
    Ref<BuildingIndCooldown> cooldown;
    Ref<BuildingExp> exp;
    Ref<DiceMultiplySideAnim> diceMultiplySideAnim;
    Ref<brimhold::BuildingLvlUp> lvlUp;

    Callback onStartWork;
    float currentCooldown = 0;

    ENGINE_COMPONENT(InGameBuilding, Component,
                     (abilities, diceBuildingPlace, cooldown, exp, diceMultiplySideAnim, lvlUp))
};

}  // namespace brimhold
