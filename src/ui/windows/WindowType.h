/*
 * Names the kinds of window in an enum and repeats the names in ENGINE_ENUM. WindowManager keys
 * its map by these values, so their order is also the order in which it sets windows up and lists
 * the shown ones.
 */
#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// The kinds of window: the only way in which other code names one. Several kinds have no window.
enum class WindowType {
    // The value for a window without a kind. WindowManager refuses to register a managed window
    // that still has it.
    None,
    SettingsWindow,
    LoadingWindow,
    BattleWindow,
    BuildingsWindow,
    BuildingUpgradesWindow,
    VictoryDefeatWindow,
    OneOfThreeCardsWindow,
    OneOfThreeRewardsWindow,
    InventoryItemInfoWindow,
    ItemLevelDownWindow,
    PersonageStatDetailsWindow,
    MergeWindow,
    RewardItemsWindow,
    PersonageUpgradeWindow,
    BuildingUpgradeWindow,
    FortuneWheelWindow,
    InventoryWindow,
    ComingSoonWindow,
    DungeonWindow,
    UnlockBeltSlotWindow,
    MapWindow,
    CollectableInfoWindow,
    PlayerClassWindow,
    PlayerClassUpgradeWindow,
    PlayerSpellWindow,
    PlayerSpellCraftWindow,
    PlayerSpellDescriptionWindow,
    ShopWindow,
    ShopOfferWindow,
    WeaponsWindow,
    WeaponItemInfoWindow,
    KitchenWindow,
    LabWindow,
    LabUpgradeWindow,
};
// Repeats the enumerators above in the same order. A kind that is added, renamed or removed there
// has to be changed here as well.
ENGINE_ENUM(WindowType, None, SettingsWindow, LoadingWindow, BattleWindow, BuildingsWindow, BuildingUpgradesWindow,
            VictoryDefeatWindow, OneOfThreeCardsWindow, OneOfThreeRewardsWindow, InventoryItemInfoWindow,
            ItemLevelDownWindow, PersonageStatDetailsWindow, MergeWindow, RewardItemsWindow, PersonageUpgradeWindow,
            BuildingUpgradeWindow, FortuneWheelWindow, InventoryWindow, ComingSoonWindow, DungeonWindow,
            UnlockBeltSlotWindow, MapWindow, CollectableInfoWindow, PlayerClassWindow, PlayerClassUpgradeWindow,
            PlayerSpellWindow, PlayerSpellCraftWindow, PlayerSpellDescriptionWindow, ShopWindow, ShopOfferWindow,
            WeaponsWindow, WeaponItemInfoWindow, KitchenWindow, LabWindow, LabUpgradeWindow)

}  // namespace brimhold
