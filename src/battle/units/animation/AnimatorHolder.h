#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/units/animation/AdditionalAnimations.h"
#include "core/Prelude.h"

namespace brimhold {

class AnimationEventsHandler;

/// A unit's way to the animator of its model. It keeps the speeds through a reset of the model and calls back when a
/// state is reached. On something without an animator, such as a building, it does nothing.
class AnimatorHolder : public Component {
public:
    static constexpr auto ATTACK_SPEED_NAME = "AttackSpeed";
    static constexpr auto MOVE_SPEED_NAME = "MoveSpeed";

    /// Whoever listens to the event handler must subscribe to the new one.
    Event<> OnEventHandlerReset;

    // Found on first use; either may be empty.
    Ref<engine::Animator> Animator();
    Ref<AnimationEventsHandler> AnimationEventHandler();
    /// Null when the unit has none.
    brimhold::AdditionalAnimations* AdditionalAnimations();

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetAttackSpeed(float value) { SetLastingFloat(ATTACK_SPEED_NAME, value); }
    void SetMoveSpeed(float value) { SetLastingFloat(MOVE_SPEED_NAME, value); }
    /// Answers for the rig that the animator had when first asked.
    bool HasParameter(std::string_view name);

    /// Sets `trigger` if the rig has it; otherwise `replacedTrigger` if the unit can put `animationName` into `slot`;
    /// otherwise `defaultTrigger`.
    void SetTriggerWithReplaceMechanic(std::string_view trigger, std::string_view defaultTrigger,
                                       std::string_view replacedTrigger, std::string_view slot,
                                       std::string_view animationName);

    /// Calls `onReady` once, at the first check that finds `layer` in that state. Checks come five times a second.
    void WaitForState(std::string animatorState, int layer, std::function<void()> onReady);
    void ClearWaitForStatesList() { waitForStateList.clear(); }

    /// Switches to another model.
    void UpdateAnimator(Ref<engine::Animator> newAnimator, Ref<AnimationEventsHandler> eventsHandler);
    void SetAnimator(Ref<engine::Animator> newAnimator) { animator = newAnimator; }
    /// Gives this model, and those switched to later, another rig.
    void SetAnimatorControllerController(const std::string& rigName);
    /// Leaves out the triggers.
    static void CopyAnimatorParameters(Ref<engine::Animator> from, Ref<engine::Animator> to);
    void ResetEventHandler() { OnEventHandlerReset.Raise(); }
    /// Clears the bools.
    void ResetAnimatorParameters();

protected:
    void OnCreate() override;

private:
    struct StateWait {
        int id;
        std::string state;
        int layer;
        std::function<void()> onReady;
    };

    void UseHandler(Ref<AnimationEventsHandler> handler);
    void SetLastingFloat(const std::string& name, float value);
    /// Writes the lasting floats again.
    void OnHandlerEnable();
    Routine CheckWaitStates();
    void EndWait(int id);

    Ref<engine::Animator> animator;
    Ref<AnimationEventsHandler> animationEventHandler;
    std::optional<brimhold::AdditionalAnimations> additionalAnimations;

    OrderedMap<std::string, float> lastSavedParameters;
    std::optional<std::vector<std::string>> cachedParameters;
    std::string lastAnimatorController;
    std::vector<StateWait> waitForStateList;
    int lastWaitId = 0;
    RoutineHandle waitChecks;

    ENGINE_COMPONENT(AnimatorHolder, Component, (animator, animationEventHandler, additionalAnimations))
};

}  // namespace brimhold
