/*
 * Finds the model's animator when it is first needed and sends parameter writes through it.
 * Lasting floats are also stored by name, and are written again when the event handler is enabled,
 * when UpdateAnimator switches the model and when the rig changes. Waits for a state sit in one
 * list, which a single polling routine checks until it is empty. Listeners of the event handler
 * lose their subscriptions in a model switch and are told of it at the end.
 */
#include "battle/units/animation/AnimatorHolder.h"

#include "battle/units/animation/AnimationEventsHandler.h"
#include "engine/animation/Animator.h"

namespace brimhold {
namespace {

constexpr float StateCheckPeriod = 0.2f;

}  // namespace

ENGINE_REGISTER(AnimatorHolder)

void AnimatorHolder::OnCreate() {
    if (animationEventHandler) UseHandler(animationEventHandler);
}

Ref<Animator> AnimatorHolder::Animator() {
    // Inactive children count too, so a model that is still hidden can be found.
    if (!animator) animator = object->GetInChildren<engine::Animator>(Include::Inactive);
    return animator;
}

Ref<AnimationEventsHandler> AnimatorHolder::AnimationEventHandler() {
    // The call to Animator() in the condition also fills `animator`, which the argument then uses
    // directly.
    if (!animationEventHandler && Animator()) UseHandler(animator->object->Get<AnimationEventsHandler>());
    return animationEventHandler;
}

AdditionalAnimations* AnimatorHolder::AdditionalAnimations() {
    if (!additionalAnimations) return nullptr;
    additionalAnimations->Initialization(Animator());
    return &*additionalAnimations;
}

void AnimatorHolder::UseHandler(Ref<AnimationEventsHandler> handler) {
    animationEventHandler = handler;
    // AddUnique keeps a single subscription if the same handler is adopted twice.
    if (handler) handler->OnEnableEvent.AddUnique(this, &AnimatorHolder::OnHandlerEnable);
    // The handler may have been enabled before this subscription, so the saved floats are written
    // once here.
    OnHandlerEnable();
}

void AnimatorHolder::SetBool(std::string_view name, bool value) {
    if (Animator()) animator->SetBool(name, value);
}

void AnimatorHolder::SetFloat(std::string_view name, float value) {
    if (Animator()) animator->SetFloat(name, value);
}

void AnimatorHolder::SetTrigger(std::string_view name) {
    if (Animator()) animator->SetTrigger(name);
}

void AnimatorHolder::ResetTrigger(std::string_view name) {
    if (Animator()) animator->ResetTrigger(name);
}

void AnimatorHolder::SetLastingFloat(const std::string& name, float value) {
    lastSavedParameters[name] = value;
    SetFloat(name, value);
}

void AnimatorHolder::OnHandlerEnable() {
    for (const auto& [name, value] : lastSavedParameters) SetFloat(name, value);
}

bool AnimatorHolder::HasParameter(std::string_view name) {
    if (!Animator()) return false;
    if (!cachedParameters) {
        cachedParameters.emplace();
        for (const AnimationParameter& parameter : animator->Parameters()) cachedParameters->push_back(parameter.name);
    }
    return Contains(*cachedParameters, name);
}

void AnimatorHolder::SetTriggerWithReplaceMechanic(std::string_view trigger, std::string_view defaultTrigger,
                                                   std::string_view replacedTrigger, std::string_view slot,
                                                   std::string_view animationName) {
    if (HasParameter(trigger)) {
        SetTrigger(trigger);
        return;
    }
    auto* const extra = AdditionalAnimations();
    // The clip is swapped while the condition is evaluated, so it is already in its slot when the
    // trigger is set.
    SetTrigger(extra && extra->ReplaceAnimation(slot, animationName) ? replacedTrigger : defaultTrigger);
}

void AnimatorHolder::WaitForState(std::string animatorState, int layer, std::function<void()> onReady) {
    waitForStateList.push_back({++lastWaitId, std::move(animatorState), layer, std::move(onReady)});
    // With other waits in the list, the running routine picks this one up as well. A size of 1
    // means that the list was empty before, so the routine is started afresh and the first check
    // comes a full 0.2 seconds from now.
    if (waitChecks && waitForStateList.size() > 1) return;
    waitChecks.Stop();
    waitChecks = StartRoutine(CheckWaitStates());
}

Routine AnimatorHolder::CheckWaitStates() {
    do {
        co_await Seconds(StateCheckPeriod);
        // The callbacks add and clear waits, so settle first which ones are due.
        std::vector<int> due;
        for (const StateWait& wait : waitForStateList) {
            if (Animator() && animator->State(wait.layer) == wait.state) due.push_back(wait.id);
        }
        for (const int id : due) EndWait(id);
    } while (!waitForStateList.empty());
}

void AnimatorHolder::EndWait(int id) {
    const auto wait = std::ranges::find(waitForStateList, id, &StateWait::id);
    // An earlier callback of the same check may have cleared the list, so a due id can be gone by
    // now.
    if (wait == waitForStateList.end()) return;
    // The callback is moved out and its entry erased before the call, because it may itself add or
    // clear waits, which would invalidate the iterator.
    const std::function<void()> onReady = std::move(wait->onReady);
    waitForStateList.erase(wait);
    if (onReady) onReady();
}

void AnimatorHolder::UpdateAnimator(Ref<engine::Animator> newAnimator, Ref<AnimationEventsHandler> eventsHandler) {
    if (animationEventHandler) {
        animationEventHandler->OnEnableEvent.Remove(this, &AnimatorHolder::OnHandlerEnable);
        // This drops the subscriptions of everyone who listens to the old handler's clip events,
        // which is why the switch ends with ResetEventHandler.
        animationEventHandler->ClearInvocationList();
    }
    animator = newAnimator;
    // The remembered rig goes in before UseHandler writes the lasting floats, the same order as in
    // SetAnimatorControllerController.
    if (animator && !lastAnimatorController.empty()) animator->SetRig(lastAnimatorController);
    UseHandler(eventsHandler);
    ResetEventHandler();
}

void AnimatorHolder::SetAnimatorControllerController(const std::string& rigName) {
    if (!Animator()) return;
    lastAnimatorController = rigName;
    animator->SetRig(rigName);
    OnHandlerEnable();
}

void AnimatorHolder::CopyAnimatorParameters(Ref<engine::Animator> from, Ref<engine::Animator> to) {
    // Both animators must exist. Values are matched by name, and `from` decides which parameters
    // are copied.
    for (const auto& [name, kind, initial] : from->Parameters()) {
        if (kind == AnimationParameter::Kind::Float) to->SetFloat(name, from->Float(name));
        if (kind == AnimationParameter::Kind::Bool) to->SetBool(name, from->Bool(name));
    }
}

void AnimatorHolder::ResetAnimatorParameters() {
    if (!Animator()) return;
    for (const AnimationParameter& parameter : animator->Parameters()) animator->SetBool(parameter.name, false);
}

}  // namespace brimhold
