/*
 * Supplies `component` while that object exists, and otherwise the list, even an empty one.
 */
#include "data/objects/SceneObjectsRegistry.h"

namespace brimhold {

ENGINE_REGISTER(SceneObjectsRegistry)

RegistryObject SceneObjectsRegistry::GetObject() const {
    if (component) return component;
    return components;
}

}  // namespace brimhold
