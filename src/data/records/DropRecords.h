#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

enum class DropSlotType { Resource = 1, Equipment = 2, PrecalculateUpgradeResources = 3 };
ENGINE_ENUM(DropSlotType, Resource, Equipment, PrecalculateUpgradeResources)

/// How a drop is shown and picked up.
struct DropObjectData {
    bool DropAddOnlyWhenTake = false;
    bool ImmediatelySave = false;
    float LifeTime = 0;
    bool AutoTake = false;
    bool DropAndTake = false;
    bool DropPack = false;
    int DropPackCount = 0;
    bool DropPackCountEqualsCount = false;
    std::string NameText;
    Color OutlineColor = Color::Clear;
    float TakeDelay = 0;

    ENGINE_RECORD(DropObjectData, (DropAddOnlyWhenTake, ImmediatelySave, LifeTime, AutoTake, DropAndTake, DropPack,
                                   DropPackCount, DropPackCountEqualsCount, NameText, OutlineColor, TakeDelay))
};

/// What a drop entity yields.
struct DropDataComponent {
    /// Resource or equipment ids.
    std::vector<int> Ids;
    float CountCoef = 0;
    int DefaultCount = 0;
    /// Whether the scripted first items are handed out before random ones.
    bool DropFromManager = false;
    float NetWorthChancePercent = 0;
    std::optional<brimhold::DropObjectData> DropObjectData;

    ENGINE_RECORD(DropDataComponent,
                  (Ids, CountCoef, DefaultCount, DropFromManager, NetWorthChancePercent, DropObjectData))
};

/// Names a drop entity.
struct DropLootData {
    int DropId = 0;

    ENGINE_RECORD(DropLootData, (DropId))
};

/// The drops that a unit leaves.
struct DropLootSlotDataComponent {
    std::vector<DropLootData> DropLootDatas;

    ENGINE_RECORD(DropLootSlotDataComponent, (DropLootDatas))
};

/// Which drop manager fills a drop entity.
struct DropLootSlotTypeComponent {
    DropSlotType Type = {};

    ENGINE_RECORD(DropLootSlotTypeComponent, (Type))
};

/// A token that certain enemies drop between two quests.
struct DropTrophyDataComponent {
    int StartQuestId = 0;
    int StopQuestId = 0;
    int TokenId = 0;
    std::vector<int> EnemyIds;
    bool NeedClearStock = false;
    int MinCount = 0;
    int MaxCount = 0;
    float MultyCoef = 0;
    float StartNetWorthZone = 0;
    bool ScaleOnlyUnitNetWorth = false;

    ENGINE_RECORD(DropTrophyDataComponent, (StartQuestId, StopQuestId, TokenId, EnemyIds, NeedClearStock, MinCount,
                                            MaxCount, MultyCoef, StartNetWorthZone, ScaleOnlyUnitNetWorth))
};

}  // namespace brimhold
