/*
 * Registers the component type and reads an object's entity id, turning a missing object or
 * component into 0.
 */
#include "data/objects/IDComponent.h"

#include "data/objects/CacheComponents.h"

namespace brimhold {

ENGINE_REGISTER(IDComponent)

int GetID(Ref<SceneObject> object) {
    const Ref<IDComponent> id = CacheComponents::GetCachedComponent<IDComponent>(object);
    return id ? id->ID : 0;
}

}  // namespace brimhold
