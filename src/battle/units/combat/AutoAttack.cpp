#include "battle/units/combat/AutoAttack.h"

#include "battle/units/vitals/Health.h"

namespace brimhold {

void AutoAttack::Hit(Ref<Health> target, SourceData source) const {
    target->ChangeHealth(-damage, source.SourceObject(), type);
}

}  // namespace brimhold
