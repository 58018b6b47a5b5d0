#pragma once

#include <vector>

#include "data/objects/ObjectRegistryBase.h"

namespace brimhold {

/// Registers one scene object or, without one, a list of them.
class SceneObjectsRegistry : public ObjectRegistryBase {
public:
    Ref<SceneObject> component;
    std::vector<Ref<SceneObject>> components;

    RegistryObject GetObject() const override;

    ENGINE_COMPONENT(SceneObjectsRegistry, ObjectRegistryBase, (component, components))
};

}  // namespace brimhold
