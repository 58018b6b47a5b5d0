#pragma once

#include <vector>

#include "battle/units/targeting/TargetPair.h"

namespace brimhold {

/// The targets of one cast, the preferred one first. It forgets a unit when that dies, so it never points at a corpse
/// or at the unit's next life.
class SpellTarget : public Tracked {
public:
    SpellTarget() = default;
    explicit SpellTarget(std::vector<TargetPair> targets);
    /// One main target, which is a list of one.
    explicit SpellTarget(TargetPair mainTarget) : SpellTarget(std::vector{mainTarget}) {}
    explicit SpellTarget(Ref<Health> mainTarget);

    SpellTarget(const SpellTarget& other) : SpellTarget(other.targets) {}
    SpellTarget& operator=(const SpellTarget&) = delete;
    ~SpellTarget();

    bool IsAvailableTarget() const { return static_cast<bool>(GetFirstTarget().health); }
    /// An empty pair when nobody is left.
    TargetPair GetFirstTarget() const;
    /// A copy, since hitting one target can take any of them off the list.
    std::vector<TargetPair> Targets() const;

private:
    void OnTargetDeath(Ref<Health> health);

    std::vector<TargetPair> targets;
};

}  // namespace brimhold
