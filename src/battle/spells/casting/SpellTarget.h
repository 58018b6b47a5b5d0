#pragma once

#include <vector>

#include "battle/units/targeting/TargetPair.h"

namespace brimhold {

/// The targets of one cast, the preferred one first: either a list or one main target. It forgets a unit when that
/// dies, so it never points at a corpse or at the unit's next life.
class SpellTarget : public Tracked {
public:
    SpellTarget() = default;
    explicit SpellTarget(std::vector<TargetPair> targets);
    /// One main target, which deliveries take as a list of one.
    explicit SpellTarget(TargetPair mainTarget);
    explicit SpellTarget(Ref<Health> mainTarget);

    SpellTarget(const SpellTarget& other) : SpellTarget(other.targets) { isList = other.isList; }
    SpellTarget& operator=(const SpellTarget&) = delete;
    ~SpellTarget();

    bool IsAvailableTarget() const { return static_cast<bool>(GetFirstTarget().health); }
    /// An empty pair when nobody is left.
    TargetPair GetFirstTarget() const;
    /// A copy, since hitting one target can take any of them off the list.
    std::vector<TargetPair> Targets() const;
    /// False for a main target, which the caster aims no cast view at.
    bool IsList() const { return isList; }

private:
    void OnTargetDeath(Ref<Health> health);

    std::vector<TargetPair> targets;
    bool isList = true;
};

}  // namespace brimhold
