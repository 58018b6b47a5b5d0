#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "meta/quests/QuestEvents.h"
#include "services/stock/CostData.h"

namespace brimhold {

/// How the values of a quest's scene targets combine.
enum class CountingType { Max, Sum };
ENGINE_ENUM(CountingType, Max, Sum)

/// What a quest asks for.
struct QuestData {
    int QuestId = 0;
    Sprite Icon;
    std::string MainQuestName;
    std::string Name;
    std::string Description;
    /// Finds the quest's targets, and unless overridden is also what it counts.
    brimhold::QuestEvents QuestEvents;
    /// Without it, the quest completes early once none of its targets can give any more.
    bool IgnoreCanComplete = false;
    /// The pattern's unique name finds targets, but events need not carry it.
    bool UniqueNameOnlyForSearch = false;
    bool OverrideQuestEventsForComplete = false;
    brimhold::QuestEvents QuestEventsForComplete;
    /// Progress is a live value, such as a level or a stock, rather than a sum of events.
    bool AutoComplete = false;
    /// The goal.
    int Count = 0;
    brimhold::CountingType CountingType = brimhold::CountingType::Max;
    /// Nothing pays it.
    CostData Reward;

    void OnCopy(const QuestData& componentData) { Icon = componentData.Icon; }

    ENGINE_RECORD(QuestData, (QuestId, Icon, MainQuestName, Name, Description, QuestEvents, IgnoreCanComplete,
                              UniqueNameOnlyForSearch, OverrideQuestEventsForComplete, QuestEventsForComplete,
                              AutoComplete, Count, CountingType, Reward))
};

/// One world's chain: quest entities in the order in which they are played.
struct QuestsHolder {
    int WorldId = 0;
    std::vector<int> Quests;

    ENGINE_RECORD(QuestsHolder, (WorldId, Quests))
};

struct QuestManagerData {
    std::vector<QuestsHolder> QuestsHolders;

    ENGINE_RECORD(QuestManagerData, (QuestsHolders))
};

}  // namespace brimhold
