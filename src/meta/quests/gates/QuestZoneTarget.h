#pragma once

#include "battle/units/vitals/IQuestTarget.h"
#include "core/Prelude.h"

namespace brimhold {

/// A place that a quest sends the player's hero to. The `QuestTarget` beside it has that quest's id as its second name.
class QuestZoneTarget : public Component, public IQuestTarget {
public:
    static constexpr std::string_view EVENT_NAME = "OnPosition";

    bool IsActive() const { return isActive; }
    /// Watches for the hero while its quest is current.
    void CheckStatus();
    /// Tells the quests that the place was reached.
    void Complete();

    int GetEventValue(std::string_view) const override { return 0; }
    bool CanComplete(std::string_view) const override { return true; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { RestartWatch(); }

    void RestartWatch();
    Routine CheckDistance();
    bool IsHeroNear() const;

    float completeDistance = 3;
    bool alwaysActive = false;

    int questId = 0;
    bool isActive = false;

    ENGINE_COMPONENT(QuestZoneTarget, Component, (completeDistance, alwaysActive))
};

}  // namespace brimhold
