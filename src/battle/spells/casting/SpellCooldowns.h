#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// The seconds that each spell of one caster must still wait.
class SpellCooldowns {
public:
    float SecondsLeft(int spellId) const { return secondsLeft.ValueOr(spellId); }
    /// One that is running is left as it is.
    void Start(int spellId, float seconds);
    /// Returns the spells that have just become ready.
    std::vector<int> Advance(float seconds);
    void Clear() { secondsLeft.clear(); }

    void Load(const std::string& saveKey);
    void Save(const std::string& saveKey) const;

private:
    OrderedMap<int, float> secondsLeft;
};

}  // namespace brimhold
