/*
 * Keeps a list of ability and card pairs that level-ups fill, the start of a level empties and
 * IsHasCard searches.
 */
#include "battle/units/feedback/TempUnitsVisualChangesManager.h"

#include "core/Prelude.h"

namespace brimhold {
namespace {

struct State {
    /// Pairs of an ability and a card.
    std::vector<std::pair<int, int>> upgradedAbilities;
};
PerRun<State> state;

}  // namespace

bool TempUnitsVisualChangesManager::IsHasCard(int abilityId, int cardId) {
    return Contains(state->upgradedAbilities, std::pair(abilityId, cardId));
}

void TempUnitsVisualChangesManager::OnStartLevel() {
    state->upgradedAbilities.clear();
}

void TempUnitsVisualChangesManager::OnLevelUp(int abilityId, int cardId) {
    // Taking the same card again adds nothing, since only the presence of a pair is ever asked
    // about.
    AddUnique(state->upgradedAbilities, {abilityId, cardId});
}

}  // namespace brimhold
