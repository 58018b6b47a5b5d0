/*
 * Maps animation names to action components through a fixed table. `StartAction` adds the matching
 * component to the caster's unit and hands it the cast; `StopAction` goes through the actions
 * found on that unit.
 */
#include "battle/spells/actions/ActionsManager.h"

#include "battle/spells/actions/JumpToTargetAction.h"
#include "battle/spells/actions/JumpTroughTargetAction.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

namespace {

struct NamedAction {
    std::string_view name;
    Ref<ActionBase> (*addTo)(SceneObject& unit);
};

template <class Action>
Ref<ActionBase> AddTo(SceneObject& unit) {
    return unit.Add<Action>();
}

// A new action needs a row here; a name without one is treated by the caster as an ordinary
// animation clip.
constexpr NamedAction Actions[] = {
    {"JumpAction", AddTo<JumpToTargetAction>},
    {"JumpTroughTargetAction", AddTo<JumpTroughTargetAction>},
};

const NamedAction* Find(std::string_view name) {
    const auto found = std::ranges::find(Actions, name, &NamedAction::name);
    return found == std::end(Actions) ? nullptr : found;
}

}  // namespace

bool ActionsManager::IsAction(std::string_view actionName) {
    return Find(actionName) != nullptr;
}

void ActionsManager::StartAction(std::string_view actionName, const SpellCast& cast, Ref<Health> sourceHealth,
                                 Ref<SpellCaster> caster, float actionSpeed, std::function<void()> completeAction) {
    if (const NamedAction* action = Find(actionName)) {
        action->addTo(*sourceHealth->object)
            ->StartAction(cast, sourceHealth, caster, actionSpeed, std::move(completeAction));
    }
}

void ActionsManager::StopAction(Ref<Health> sourceHealth) {
    // An action that finished earlier in the frame may still be on the unit; its own enabled check
    // ignores this call.
    for (const Ref<ActionBase>& action : sourceHealth->object->GetAll<ActionBase>()) action->StopAction();
}

}  // namespace brimhold
