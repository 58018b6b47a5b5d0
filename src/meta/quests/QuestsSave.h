#pragma once

#include <vector>

#include "engine/base/Reflection.h"

namespace brimhold {

struct QuestSaveData {
    int QuestId = 0;
    int Count = 0;
    bool IsCompleted = false;
    bool IsGetReward = false;

    ENGINE_RECORD(QuestSaveData, (QuestId, Count, IsCompleted, IsGetReward))
};

/// How far the player has come in one world's chain.
struct QuestsSave {
    int WorldId = 0;
    int CurrentQuestIndex = 0;
    /// One for each quest reached, in that order.
    std::vector<QuestSaveData> Quests;

    ENGINE_RECORD(QuestsSave, (WorldId, CurrentQuestIndex, Quests))
};

}  // namespace brimhold
