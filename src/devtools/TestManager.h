#pragma once

#include "core/Prelude.h"

namespace brimhold {

struct TestManagerData {
    bool Enabled = false;
    /// An entity with `TestSaveSettings`.
    int SaveToLoad = 0;

    ENGINE_RECORD(TestManagerData, (Enabled, SaveToLoad))
};

/// Starts a fresh install from a prepared test save: at its level, with its buildings open.
class TestManager {
public:
    /// Runs before the first scene loads.
    static void Initialization();
    static void UnlockBuildings();
    /// Grants the test save's upgrades, which the first launch leaves out.
    static void PlayerUpgrades();
};

}  // namespace brimhold
