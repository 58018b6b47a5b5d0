/*
 * Every loss of health that leaves the unit alive restarts a timed routine, which swaps the
 * models' materials for the highlight and back. OnCreate remembers the materials before it
 * subscribes, so a flash always has something to restore. Death and disabling both end in
 * StopFlashing, which may cut a flash short at any point.
 */
#include "battle/units/feedback/HitHighLight.h"

#include "battle/units/vitals/Health.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tweens.h"

namespace brimhold {

ENGINE_REGISTER(HitHighLight)

void HitHighLight::OnCreate() {
    if (!health) health = object->Get<Health>();
    if (!health) {
        Log::Error("Missing Health");
        return;
    }
    // Without models nothing is subscribed, so such a unit gets no punch either.
    if (renderers.empty()) return;
    materials.Remember(renderers);
    health->OnDeath.Add(this, &HitHighLight::StopFlashing);
    health->OnChangeHealth.Add(this, [this](float change, auto, auto) { OnChangeHealth(change); });
}

void HitHighLight::OnChangeHealth(float change) {
    if (change >= 0 || health->IsDeath()) return;
    // The old routine may stop while the highlight is on. That loses nothing, as the originals
    // were remembered once and are not read again here.
    flashing.Stop();
    flashing = StartRoutine(Flash());
}

Routine HitHighLight::Flash() {
    float remaining = highLightDuration;
    do {
        // A duration of 0.5 with a period of 0.1 leaves 0.3, 0.1 and -0.1: three flashes, with a
        // pause after the first two. The check on the period below matters because a period of 0
        // would never use the time up.
        remaining -= 2 * highLightPeriod;
        materials.Apply(highLightMaterial);
        if (needPunch && view) Punch();
        co_await Seconds(highLightPeriod);
        materials.Restore();
        if (remaining > 0) co_await Seconds(highLightPeriod);
    } while (remaining >= 0 && highLightPeriod > 0);
}

void HitHighLight::StopFlashing() {
    flashing.Stop();
    materials.Restore();
}

void HitHighLight::Punch() {
    // Quick hits would otherwise pile up on a scale caught halfway through the last punch.
    Tweens::Kill(view);
    view->SetLocalScale(Vec3(1));
    Tweens::PunchScale(view, testPunch, testTIme, testVibrato);
}

}  // namespace brimhold
