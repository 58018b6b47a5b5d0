/*
 * Registers the component's object on creation if `registryOnAwake` is set; otherwise `Registry`
 * has to be called.
 */
#include "data/objects/ObjectRegistryBase.h"

#include "data/objects/GeneratedId.h"

namespace brimhold {

void ObjectRegistryBase::SetId() {
    ID = GeneratedId();
}

void ObjectRegistryBase::OnCreate() {
    if (registryOnAwake) Registry();
}

}  // namespace brimhold
