#pragma once

namespace brimhold {

/// Remembers which cards were taken for which ability in this battle, for the units that show them.
class TempUnitsVisualChangesManager {
public:
    static bool IsHasCard(int abilityId, int cardId);

    // The battle's events are bound to these two.
    static void OnStartLevel();
    static void OnLevelUp(int abilityId, int cardId);
};

}  // namespace brimhold
