#pragma once

#include <array>
#include <vector>

#include "battle/spells/views/SpellCarrier.h"
#include "battle/units/stats/SourceData.h"
#include "core/DelayCallManager.h"

namespace engine {
class WorldSprite;
class WorldText;
}  // namespace engine

namespace brimhold {

class EffectReceiver;
class TriggerHolder;

/// An area that gives a spell's effects to whoever stands in it: once when it is activated, and then every period for
/// as long as the spell lasts. An enemy's zone warns the player from the moment it is placed. It ends with its source.
class SpellZone : public SpellCarrier {
public:
    /// Where it was placed, even if it has moved with its caster since.
    Vec3 NeedPosition;

    /// Prepares a zone that has just been placed.
    void SetParameters(const SourceData& source, const SpellData& spell);
    /// Unless `ignoreDelay`, the spell's countdown runs first.
    void ActivateZone(bool ignoreDelay);
    /// Whether it is counting down or at work.
    bool IsActivated() const { return isActivated; }
    void DestroyZone();

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ResetPrefab() override;

    void SetZoneView();
    void ShowZoneEffect();
    /// False when the zone ended during it.
    bool Tick();
    void KeepHeading();
    void OnSourceDeath(Ref<Health> health);

    // The warning markers, drawn with a radius of 2.5, and the two sides of the cone's.
    Ref<WorldSprite> circleZone;
    Ref<WorldSprite> coneZone;
    std::array<Ref<Transform>, 2> coneEdges;
    Ref<SceneObject> viewsContainer;
    Ref<TriggerHolder> triggerHolder;
    Ref<WorldText> timerText;

    SourceData sourceData;
    SpellData spellData;
    Quat heading;
    std::vector<Ref<EffectReceiver>> hitedTargets;
    DelayCallManager::DelayCallData delayedActivation;
    float leftActivationDelay = 0;
    float currentTickTime = 0;
    /// Above 0 only while a lasting zone is at work.
    float leftDuration = 0;
    bool isActivated = false;
    bool isDestroyed = true;

    ENGINE_COMPONENT(SpellZone, SpellCarrier,
                     (circleZone, coneZone, coneEdges, viewsContainer, triggerHolder, timerText))
};

}  // namespace brimhold
