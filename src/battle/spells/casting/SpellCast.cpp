/*
 * Destroys the zone of a cast that was not released, and describes a cast by spell id and source
 * name.
 */
#include "battle/spells/casting/SpellCast.h"

#include "battle/spells/zones/SpellZone.h"

namespace brimhold {

void SpellCast::StopCasting() const {
    if (SpellZone && !IsCastComplete) SpellZone->DestroyZone();
}

std::string SpellCast::ToString() const {
    const Ref<SceneObject> source = SourceData.SourceObject();
    return fmt::format("SpellID:{}{}", SpellId, source ? " From:" + source->name : "");
}

}  // namespace brimhold
