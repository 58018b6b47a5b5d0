/*
 * Plays a short swell that ends at the scale the object was created with. The reset comes first,
 * so quick repeats neither overlap nor build up.
 */
#include "ui/animation/PlayTransformPumpAnim.h"

#include "ui/animation/Pop.h"

namespace brimhold {

ENGINE_REGISTER(PlayTransformPumpAnim)
ENGINE_OPERATIONS(PlayTransformPumpAnim, PlayPumpAnim, ResetItem)

void PlayTransformPumpAnim::PlayPumpAnim() {
    ResetItem();
    Pop::In(transform, Vec3(Pop::Overshoot), startScale);
}

void PlayTransformPumpAnim::ResetItem() {
    Tweens::Kill(transform);
    transform->SetLocalScale(startScale);
}

}  // namespace brimhold
