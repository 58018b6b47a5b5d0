#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/records/DiceFace.h"

namespace brimhold {

struct DiceRoll {
    DiceFace face = DiceFace::Top;
    int abilityIndex = 0;
    int activationCount = 0;
};

/// What is on the faces of a die: which ability slot each fires, and how many times.
class DiceRollFace : public Component {
public:
    using Counts = OrderedMap<DiceFace, int>;

    DiceRollFace() { SetDefaultActivationCount(); }

    static int AbilityIndexOf(DiceFace face);

    void SetDefaultActivationCount();
    void SetActivationCount(DiceFace face, int value) { faceActivationCount[face] = value; }
    void UpgradeFaceCount(DiceFace face, int count);
    int GetActivationCount(DiceFace face) const { return faceActivationCount.ValueOr(face); }
    const Counts& GetActivationCounts() const { return faceActivationCount; }

    /// Every face that fires one of these slots is equally likely.
    DiceRoll RollWithInfo(const std::vector<int>& availableAbilities) const;

private:
    Counts faceActivationCount;

    ENGINE_COMPONENT(DiceRollFace, Component, ())
};

}  // namespace brimhold
