/*
 * Turns each loss of health into a shudder of the view and a hit effect, and hands the wall's
 * death to InGameManager. OnCreate must record the view's resting place before the first hit,
 * since Shudder returns to it.
 */
#include "battle/flow/army/PlayerWall.h"

#include "battle/flow/InGameManager.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float ShudderReach = 0.05f;
constexpr float ShudderSeconds = 0.5f;
constexpr float HitHeight = 1;
/// From the middle of the wall towards the enemies.
constexpr float HitDepth = 1.3f;

}  // namespace

ENGINE_REGISTER(PlayerWall)

float PlayerWall::CurrentHealth() const {
    return health->CurrentHealth();
}

void PlayerWall::OnCreate() {
    viewStartPosition = viewTransform->LocalPosition();
    health->OnDeath.Add(&InGameManager::OnDestroyWall);
    health->OnChangeHealth.Add(this, &PlayerWall::OnChangeHealth);
}

void PlayerWall::OnChangeHealth(float change, Ref<SceneObject> /*self*/, Ref<SceneObject> source) {
    // Healing and a change of zero show nothing.
    if (change >= 0) return;
    Shudder();
    if (source) ShowHit(source->transform->Position().x);
}

void PlayerWall::Shudder() {
    const auto stray = [] { return Random::Range(-ShudderReach, ShudderReach); };
    Tweens::Kill(viewTransform);
    // A killed tween can leave the view off its place, and without this reset quick hits would add
    // up to a drift.
    viewTransform->SetLocalPosition(viewStartPosition);
    Tweens::PunchPosition(viewTransform, Vec3{stray(), stray(), stray()}, ShudderSeconds);
}

void PlayerWall::ShowHit(float x) {
    const Ref<PrefabComponent> hit = PrefabsManager::Instantiate(hitPrefab, transform);
    // Only x follows the source of the damage; for a wall at z 2 the effect stands at z 3.3.
    if (hit) hit->transform->SetPosition({x, HitHeight, transform->Position().z + HitDepth});
}

}  // namespace brimhold
