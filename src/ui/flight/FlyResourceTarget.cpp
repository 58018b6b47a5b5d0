/*
 * Plays the counter's pump animation, or nothing where none is assigned.
 */
#include "ui/flight/FlyResourceTarget.h"

namespace brimhold {

ENGINE_REGISTER(FlyResourceTarget)

void FlyResourceTarget::PlayPump() {
    if (anim) anim->PlayPumpAnim();
}

}  // namespace brimhold
