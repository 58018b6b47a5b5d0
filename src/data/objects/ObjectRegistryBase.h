#pragma once

#include <string>

#include "data/objects/ObjectRegistry.h"

namespace brimhold {

/// Keeps something in the `ObjectRegistry` under `ID` for as long as the component exists.
class ObjectRegistryBase : public Component {
public:
    std::string ID;
    bool registryOnAwake = true;

    virtual void Registry() { ObjectRegistry::AddObject(ID, GetObject()); }
    virtual RegistryObject GetObject() const = 0;
    /// Gives it a newly generated id.
    void SetId();

private:
    void OnCreate() override;
    void OnDestroy() override { ObjectRegistry::RemoveObject(ID); }

    ENGINE_COMPONENT(ObjectRegistryBase, Component, (ID, registryOnAwake))
};

}  // namespace brimhold
