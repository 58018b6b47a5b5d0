#pragma once

#include <vector>

#include "meta/quests/gates/InGameConditionBase.h"

namespace brimhold {

enum class ConditionTimeType { Before, During, After, FromTo };
ENGINE_ENUM(ConditionTimeType, Before, During, After, FromTo)

/// True over a stretch of the quest chain, and always when there is no current quest.
class QuestCondition : public InGameConditionBase {
public:
    /// 0 is always true.
    int questId = 0;
    /// The quest whose completion ends `FromTo`.
    int toQuestId = 0;
    /// Further quests for `During`.
    std::vector<int> questIds;
    ConditionTimeType conditionType = ConditionTimeType::Before;

    bool ConditionIsTrue() const override;
    void StartTrack(std::function<void(bool)> onConditionStatus) override;
    void OnDestroy() override;

    ENGINE_DERIVED_RECORD(QuestCondition, InGameConditionBase, (questId, toQuestId, questIds, conditionType))
};

}  // namespace brimhold
