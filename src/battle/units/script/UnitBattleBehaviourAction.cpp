/*
 * Holds what the script's steps share: their index, the draw against their chance, and the way a
 * result reaches the owning UnitBattleBehaviour. Initialization must run before an action is
 * begun, since Report goes through the owner set there.
 */
#include "battle/units/script/UnitBattleBehaviourAction.h"

#include "battle/units/script/UnitBattleBehaviour.h"
#include "engine/base/Strings.h"

namespace brimhold {
namespace {

/// Limits are counted in shared one-second ticks, of which the first may come at once.
constexpr float LeastTimeLimit = 2;
// Being above zero, it keeps a chance of 0 from ever passing the draw.
constexpr float LeastChance = 0.01f;

}  // namespace

std::string UnitBattleBehaviourAction::Name() const {
    const std::string kind = TypeName(typeid(*this));
    return additionalData.description.empty() ? kind : fmt::format("{}({})", additionalData.description, kind);
}

bool UnitBattleBehaviourAction::RollChance() const {
    return Random::Range(LeastChance, 1.0f) <= additionalData.ChanceDoAction;
}

void UnitBattleBehaviourAction::Initialization(Ref<UnitBattleBehaviour> owner, int index) {
    unitBattleBehaviour = owner;
    actionIndex = index;
    // A limit of 0.5 becomes 2, while 0 keeps its meaning of no limit.
    if (float& limit = additionalData.MaxCompleteTime; limit != 0) limit = std::max(limit, LeastTimeLimit);
}

void UnitBattleBehaviourAction::Report(bool success) {
    // The script has already moved past an action it does not wait for, so a late report would be
    // charged to another step.
    if (!additionalData.DontWaitComplete) unitBattleBehaviour->CompleteAction(*this, success);
}

}  // namespace brimhold
