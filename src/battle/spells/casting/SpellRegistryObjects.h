#pragma once

#include "data/SerializedDictionary.h"
#include "data/objects/ObjectRegistry.h"

namespace brimhold {

/// Ties the spells of a caster to objects of the scene, such as the points at which its summons appear.
class SpellRegistryObjects : public Component {
public:
    RegistryObject GetAdditionalDataForSpell(int spellId) const;

private:
    /// From spell id to an id in the `ObjectRegistry`.
    IntStringSerializableDictionary data;

    ENGINE_COMPONENT(SpellRegistryObjects, Component, (data))
};

}  // namespace brimhold
