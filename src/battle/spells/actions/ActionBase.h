#pragma once

#include <functional>

#include "core/Prelude.h"

namespace brimhold {

class Health;
class SpellCaster;
struct SpellCast;

/// Moves a unit in place of a cast animation. It is added to the unit for one cast and removes itself.
class ActionBase : public Component {
public:
    /// `completeAction` runs only if the action comes to its end; the unit's death cuts it short.
    void StartAction(const SpellCast& cast, Ref<Health> health, Ref<SpellCaster> spellCaster, float speed,
                     std::function<void()> completeAction);
    void StopAction();

protected:
    virtual void Begin(const SpellCast& cast) = 0;
    /// Runs once, however the action stops.
    virtual void End() = 0;
    void Complete();

    Ref<Health> sourceHealth;
    Ref<SpellCaster> caster;
    float actionSpeed = 1;

private:
    std::function<void()> onComplete;

    ENGINE_COMPONENT(ActionBase, Component, ())
};

}  // namespace brimhold
