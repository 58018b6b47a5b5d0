#pragma once

#include <optional>
#include <string>

#include "battle/spells/casting/SpellTarget.h"
#include "battle/spells/records/SpellData.h"
#include "battle/units/stats/SourceData.h"
#include "data/pool/PooledRef.h"

namespace brimhold {

class SpellZone;

struct CastOptions {
    /// Neither waits for the cooldown nor starts it.
    bool ignoreCooldown = false;
    bool ignoreMana = false;
    /// The cast is one pulse of a running aura.
    bool isAuraTick = false;

    ENGINE_RECORD(CastOptions, (ignoreCooldown, ignoreMana, isAuraTick))
};

/// One cast with an animation, from its acceptance to its end.
struct SpellCast {
    int SpellId = 0;
    /// As it was when the cast was accepted.
    SpellData Spell;
    brimhold::SourceData SourceData;
    /// None for the start of an aura.
    std::optional<SpellTarget> Target;
    CastOptions Options;
    /// The animator state in which the cast begins and ends.
    std::string WaitAnimationState;
    int WaitAnimationLayerIndex = 0;

    /// It has yet to reach that state for the first time.
    bool WaitForState = true;
    /// A jump, not a clip, decides the moment of release.
    bool IsAction = false;
    bool IsCastComplete = false;
    float CurrentCastDuration = 0;
    /// Of that, the time its caster lay knocked down.
    float LyingDuration = 0;
    /// Placed when the animation starts, so that its warning shows in good time.
    PooledRef<brimhold::SpellZone> SpellZone;

    TargetPair FirstTarget() const { return Target ? Target->GetFirstTarget() : TargetPair{}; }
    /// Takes back the zone of a cast that was not released.
    void StopCasting() const;
    std::string ToString() const;

    ENGINE_RECORD(SpellCast, (SpellId, Options, WaitAnimationState, WaitAnimationLayerIndex, WaitForState, IsAction,
                              IsCastComplete, CurrentCastDuration))
};

}  // namespace brimhold
