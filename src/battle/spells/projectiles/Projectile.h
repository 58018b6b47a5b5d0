#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/spells/casting/strategies/SpellCasterBase.h"
#include "battle/spells/views/SpellCarrier.h"

namespace engine {
class SphereCollider;
}  // namespace engine

namespace brimhold {

class TriggerHolder;

/// What sets one projectile apart from the others of its spell.
struct Shot {
    using HitList = std::vector<Ref<Collider>>;

    /// A homing shot hits only this unit; a straight one hits any of its side.
    TargetPair target;
    bool isAutoTarget = false;
    /// Where to aim, if not at the target.
    std::optional<Vec3> targetPosition;
    /// Every shot after the first of a chain or a homing volley has the spell's `AdditionalTargetsEffectPower`.
    int projectileIndex = 0;
    /// Shared by the shots that must not hit a unit twice between them.
    std::shared_ptr<HitList> hittedTargets;
    /// Told of each hit before its effects land.
    std::function<void(Ref<Collider>)> onHitTarget;
};

/// One flying spell. It ends with its last hit, its lifetime or a wall; a homing one also with its target's death,
/// and a straight one by leaving the screen.
class Projectile : public SpellCarrier {
public:
    /// Sends the standard projectile from the caster's start point.
    static void Fire(const SpellRelease& release, Shot shot);
    /// How far the start point is above the source's feet. Projectiles aim that much higher, and so fly level.
    static float StartHeight(const SpellRelease& release);

    /// Starts a flight from where it stands. A `seconds` of 0 is no limit.
    void Initialization(int spellId, const SourceData& source, const SpellData& spell, float startHeight, float seconds,
                        Shot shot);

    static bool IsVisible(const Transform& tr);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ResetPrefab() override;

    void Aim(float startHeight);
    bool HasRunOut();
    Vec3 Steer();
    void OnTriggerEnter(Ref<Collider> other);
    bool CountsAsHit(Ref<Collider> other);
    void Hit(Ref<Collider> other);
    void OnWallContact();
    void OnTargetDeath(Ref<Health> health);
    void FadeOut();

    Ref<SphereCollider> collider;
    Ref<TriggerHolder> wallsTriggerHolder;
    float defaultColliderSize = 0;

    int spellId = 0;
    SourceData sourceData;
    SpellData spellData;
    Shot shot;
    HealthType targetHealthType = HealthType::None;
    std::optional<float> lifeTime;
    float visibleCheckTime = 0;
    int hitsLeft = 0;
    bool triggered = false;
    bool isWork = false;

    ENGINE_COMPONENT(Projectile, SpellCarrier, (collider, wallsTriggerHolder))
};

}  // namespace brimhold
