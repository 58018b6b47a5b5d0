/*
 * Starts and stops a hero model's effect, and does nothing where there is none. PlayFx stops it
 * first, so that a call during playback starts it over.
 */
#include "battle/units/hero/PlayerViewItem.h"

#include "battle/units/animation/AnimationEventsHandler.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Operation.h"

namespace brimhold {

ENGINE_REGISTER(PlayerViewItem)
ENGINE_OPERATIONS(PlayerViewItem, PlayFx, StopFx, ResetView)

void PlayerViewItem::PlayFx() {
    StopFx();
    if (fx) fx->Play();
}

void PlayerViewItem::StopFx() {
    if (fx) fx->Stop(ParticleStop::LiveOut);
}

}  // namespace brimhold
