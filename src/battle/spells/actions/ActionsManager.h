#pragma once

#include <functional>
#include <string_view>

#include "battle/spells/actions/ActionBase.h"

namespace brimhold {

/// Knows which of a spell's animation names stand for an action, and puts that action on the caster's unit.
class ActionsManager {
public:
    static bool IsAction(std::string_view actionName);
    /// Does nothing for any other name.
    static void StartAction(std::string_view actionName, const SpellCast& cast, Ref<Health> sourceHealth,
                            Ref<SpellCaster> caster, float actionSpeed, std::function<void()> completeAction);
    /// Stops the unit's action short of its completion.
    static void StopAction(Ref<Health> sourceHealth);
};

}  // namespace brimhold
