/*
 * Builds the world-space box: a size of 2 at scale 3 gives a half extent of 3.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(BoxCollider)

Shape BoxCollider::WorldShape() const {
    return {WorldCenter(), transform->Rotation(), size * WorldScale() / 2.f};
}

}  // namespace engine
