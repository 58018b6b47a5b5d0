#pragma once

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "engine/ui/Text.h"
#include "services/stock/Stock.h"
#include "support/WindowTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

/// The shipped menus over a small campaign of their own and without a battle, with the battle window open.
class MenuTest : public WindowTest {
protected:
    using Upgrades = BuildingsUpgradeSaveManager;

    // The first two are open from the start.
    static constexpr int Barracks = 304, Tower = 310, Cannon = 320, Lodge = 330;
    static constexpr int Banner = 1042, Feather = 1044;
    static constexpr int Card = 600;

    MenuTest();

    /// Opens the result window as the end of a battle does.
    static void FinishLevel(int level, bool won, float experience);

    static std::string TextOf(std::string_view path) { return The<Text>(path)->text; }
    static std::vector<WindowType> Shown() { return WindowManager::ShownWindows(); }
    static bool CanTap(std::string_view path) { return TapTargets::PointOn(Scenes::FindObject(path)).has_value(); }
};

}  // namespace brimhold
