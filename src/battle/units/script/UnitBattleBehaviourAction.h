#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

class UnitBattleBehaviour;

/// When an action of a script is chosen, and how it may end.
struct UnitBattleBehaviourActionAdditionalData {
    std::string description;
    bool IsEnabled = true;
    /// It is repeated until it succeeds.
    bool Necessarily = false;
    /// Seconds after which it is stopped and has failed; 0 for no limit.
    float MaxCompleteTime = 0;
    /// In one fight; 0 for no limit.
    int MaxCompleteCount = 0;
    float ChanceDoAction = 1;
    /// The script moves on as soon as it has begun.
    bool DontWaitComplete = false;

    ENGINE_RECORD(UnitBattleBehaviourActionAdditionalData, (description, IsEnabled, Necessarily, MaxCompleteTime,
                                                            MaxCompleteCount, ChanceDoAction, DontWaitComplete))
};

/// One step of a unit's battle script. Once begun it reports success or failure, at once or later.
class UnitBattleBehaviourAction : public Tracked {
public:
    virtual ~UnitBattleBehaviourAction() = default;

    const UnitBattleBehaviourActionAdditionalData& AdditionalData() const { return additionalData; }
    int ActionIndex() const { return actionIndex; }
    /// Its description and its kind.
    std::string Name() const;
    /// Draws against its chance.
    bool RollChance() const;

    void Initialization(Ref<UnitBattleBehaviour> owner, int index);
    virtual void DoAction() = 0;
    /// Cuts it short.
    virtual void StopAction() {}
    /// Every action hears this when the fight ends.
    virtual void OnStopAllActions() {}

protected:
    void Report(bool success);

    Ref<UnitBattleBehaviour> unitBattleBehaviour;

private:
    UnitBattleBehaviourActionAdditionalData additionalData;
    int actionIndex = 0;

    ENGINE_RECORD(UnitBattleBehaviourAction, (additionalData))
};

}  // namespace brimhold
