/*
 * Holds a cast's targets and keeps the list current by listening to each target's death. Every
 * constructor that takes targets ends in the one for lists, which drops unusable pairs and then
 * subscribes. The handlers are bound to this object's address, so a copy subscribes for itself and
 * the destructor must unsubscribe.
 */
#include "battle/spells/casting/SpellTarget.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

namespace {

bool IsGone(const TargetPair& target) {
    return !target.health || !target.collider || target.health->IsDeath();
}

TargetPair PairOf(Ref<Health> health) {
    return health && health->effectReceiver ? TargetPair{health->effectReceiver->collider, health} : TargetPair{};
}

}  // namespace

SpellTarget::SpellTarget(std::vector<TargetPair> candidates) : targets(std::move(candidates)) {
    std::erase_if(targets, IsGone);
    for (const TargetPair& target : targets) target.health->OnDeath.Add(this, &SpellTarget::OnTargetDeath);
}

SpellTarget::SpellTarget(TargetPair mainTarget) : SpellTarget(std::vector{mainTarget}) {
    // The delegated constructor has left this true, so it is corrected afterwards.
    isList = false;
}

SpellTarget::SpellTarget(Ref<Health> mainTarget) : SpellTarget(PairOf(mainTarget)) {}

SpellTarget::~SpellTarget() {
    for (const TargetPair& target : targets) {
        if (target.health) target.health->OnDeath.Remove(this, &SpellTarget::OnTargetDeath);
    }
}

TargetPair SpellTarget::GetFirstTarget() const {
    const auto first = std::ranges::find_if_not(targets, IsGone);
    return first == targets.end() ? TargetPair{} : *first;
}

std::vector<TargetPair> SpellTarget::Targets() const {
    std::vector<TargetPair> present = targets;
    // Filtered again, because a collider can go missing without a death to report it.
    std::erase_if(present, IsGone);
    return present;
}

void SpellTarget::OnTargetDeath(Ref<Health> health) {
    health->OnDeath.Remove(this, &SpellTarget::OnTargetDeath);
    std::erase_if(targets, [&](const TargetPair& target) { return target.health == health; });
}

}  // namespace brimhold
