#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/quests/QuestData.h"
#include "meta/quests/QuestsSave.h"

namespace brimhold {

class QuestTarget;
class QuestTargets;

/// The quest chain. One quest is current and counts the events it is offered; completed quests open the gates of other
/// features. A completed quest stays current until `MoveToNextQuest`, which `QuestChainDriver` calls at once, so a
/// subscriber should trust its arguments rather than the current quest.
class QuestManager {
public:
    static constexpr std::string_view SaveKey = "QuestManagerSave";

    // With the quest and its index in the chain.
    static inline StaticEvent<const QuestData&, int> OnCompleteQuest;
    static inline StaticEvent<const QuestData&, int> OnStartNewQuest;
    /// With the quest's id.
    static inline StaticEvent<int> OnTakeQuestReward;
    /// Progress that falls short of the goal.
    static inline StaticEvent<const QuestData&, QuestSaveData> OnUpdateQuest;
    static inline StaticEvent<> OnUpdateTargets;

    /// The first use of any other member does this too.
    static void Initialization();
    static void LoadSave();
    static void Save();

    /// The gate that other features ask.
    static bool IsCompleteQuest(int questId);

    /// Offers an event to the current quest. If `go` has a `QuestTarget`, the event takes its names from that.
    static void Event(QuestEvents event, Ref<SceneObject> go, int count);
    static void Event(std::string firstName, std::string secondName, std::string eventName, int count,
                      std::string uniqueName = {});

    static void CheckQuestComplete();
    /// Neither moves on nor pays a reward.
    static void CompleteQuest();
    static bool IsNextQuestExists();
    /// Whether or not the current quest is completed.
    static void MoveToNextQuest();
    static void OnTakeReward();

    static int GetCurrentQuestIndex();
    /// 0 without a current quest, for which the next three give nothing.
    static int GetCurrentQuestId();
    static const QuestData* GetCurrentQuestData();
    /// Valid until the chain moves on.
    static QuestSaveData* GetCurrentQuestSave();
    static std::vector<Ref<QuestTarget>> GetCurrentQuestTargets();

    static QuestsSave& GetCurrentWorldQuestsSave();
    static const QuestsHolder* GetCurrentWorldQuestsHolder();

    static bool CanAutoComplete(const QuestData& quest);
    /// Replaces the saved progress by the live value.
    static void CheckQuestAutoComplete(const QuestData& quest, QuestSaveData& progress);
    static const QuestEvents& GetEventsForComplete(const QuestData& quest);
    static const QuestEvents& GetEventsForSearch(const QuestData& quest) { return quest.QuestEvents; }

    static QuestTargets& GetQuestTargetsManager();
    static void AddQuestTarget(Ref<QuestTarget> questTarget);
    static void RemoveQuestTarget(Ref<QuestTarget> questTarget);
};

}  // namespace brimhold
