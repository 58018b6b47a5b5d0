/*
 * Runs a chain of quests for each world: the saved index picks the current quest, and game events
 * raise its count until it completes. Event filters what it is offered, adds to the saved count
 * and hands over to CheckQuestComplete, which completes the quest or reports progress. Completion
 * only sets a flag and raises an event; MoveToNextQuest advances the index and announces the next
 * quest. The methods share one State, built on first use, whose QuestTargets supplies live values
 * and scene targets.
 */
#include "meta/quests/QuestManager.h"

#include "battle/flow/levels/GameManager.h"
#include "core/DelayCallManager.h"
#include "core/DelegateExtensions.h"
#include "data/entities/EntitiesDataManager.h"
#include "meta/quests/QuestTarget.h"
#include "meta/quests/QuestTargets.h"
#include "save/SavedRecord.h"

namespace brimhold {
namespace {

constexpr float FirstQuestDelay = 1;

struct State {
    const QuestManagerData* data = EntitiesDataManager::GetManagerData<QuestManagerData>();
    /// By world id.
    SavedRecord<OrderedMap<int, QuestsSave>> save{QuestManager::SaveKey};
    QuestTargets questTargets;
    bool isQuestValueUpdated = false;
};
void AnnounceFirstQuest();
PerRun<State> state{[] { DelayCallManager::DelayCall(&AnnounceFirstQuest, FirstQuestDelay); }};

void AnnounceCurrentQuest() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    if (!quest) return;
    DelegateExtensions::SafeInvoke(QuestManager::OnStartNewQuest, *quest, QuestManager::GetCurrentQuestIndex());
}

void AnnounceFirstQuest() {
    if (state->save->empty()) AnnounceCurrentQuest();
}

// The group must match in every case. After that a pattern's unique name decides alone, unless it
// serves only for search; otherwise the second name decides, so "Enemy" with "12" takes enemy 12
// and with "0" takes any enemy.
bool NamesMatch(const QuestEvents& event, const QuestData& quest) {
    const QuestEvents& pattern = QuestManager::GetEventsForComplete(quest);
    if (event.FirstName != pattern.FirstName) return false;
    if (!pattern.UniqueName.empty() && !quest.UniqueNameOnlyForSearch) return event.UniqueName == pattern.UniqueName;
    return pattern.SecondName == QuestEvents::AnyMember || event.SecondName == pattern.SecondName;
}

}  // namespace

ENGINE_REGISTER(QuestData)
ENGINE_REGISTER(QuestManagerData)

void QuestManager::Initialization() {
    state.EnsureStarted();
}

void QuestManager::LoadSave() {
    state->save.LoadSave();
}

void QuestManager::Save() {
    state->save.Save();
}

bool QuestManager::IsCompleteQuest(int questId) {
    // Find only looks, whereas GetCurrentWorldQuestsSave adds an entry for a world that has none.
    const QuestsSave* world = state->save->Find(GameManager::WorldId);
    return world && std::ranges::any_of(world->Quests, [&](const QuestSaveData& progress) {
               return progress.QuestId == questId && progress.IsCompleted;
           });
}

void QuestManager::Event(QuestEvents event, Ref<SceneObject> go, int count) {
    QuestSaveData* progress = GetCurrentQuestSave();
    if (!progress || progress->IsCompleted) return;
    // GetCurrentQuestSave gives null whenever there is no quest, so the check above covers this
    // dereference too.
    const QuestData& quest = *GetCurrentQuestData();
    if (event.EventName != GetEventsForComplete(quest).EventName) return;

    // The target's names replace the caller's before matching, but the event name stays as it was
    // passed.
    if (const Ref<QuestTarget> target = go ? go->Get<QuestTarget>() : nullptr) {
        event.FirstName = target->FirstName;
        event.SecondName = target->SecondName;
        event.UniqueName = target->UniqueName;
    }
    if (!NamesMatch(event, quest)) return;

    // An auto-completing quest has its count overwritten by the live value in CheckQuestComplete,
    // so an addition here would be lost. A count of 0 adds nothing but still runs that check.
    if (count != 0 && !CanAutoComplete(quest)) {
        state->isQuestValueUpdated = true;
        progress->Count = SaturatingAdd(progress->Count, count);
    }
    CheckQuestComplete();
}

void QuestManager::Event(std::string firstName, std::string secondName, std::string eventName, int count,
                         std::string uniqueName) {
    Event({std::move(firstName), std::move(secondName), std::move(uniqueName), std::move(eventName)}, {}, count);
}

void QuestManager::CheckQuestComplete() {
    QuestSaveData* progress = GetCurrentQuestSave();
    if (!progress || progress->IsCompleted) return;
    const QuestData& quest = *GetCurrentQuestData();

    const int countBefore = progress->Count;
    if (CanAutoComplete(quest)) CheckQuestAutoComplete(quest, *progress);

    // A quest also ends short of its goal once its scene targets are spent: with a goal of 5 and a
    // count of 3 it completes if no target can give more, unless IgnoreCanComplete is set.
    if (progress->Count >= quest.Count || (!quest.IgnoreCanComplete && !state->questTargets.CanComplete(quest))) {
        CompleteQuest();
    } else if (state->isQuestValueUpdated || progress->Count != countBefore) {
        DelegateExtensions::SafeInvoke(OnUpdateQuest, quest, *progress);
    }
    // Completion handlers may already have moved the chain on, so quest and progress are not read
    // from here on.
    state->isQuestValueUpdated = false;
}

void QuestManager::CompleteQuest() {
    QuestSaveData* progress = GetCurrentQuestSave();
    if (!progress) return;
    // Set before the event, so that subscribers that ask IsCompleteQuest, such as QuestCondition,
    // already see the quest as done.
    progress->IsCompleted = true;
    DelegateExtensions::SafeInvoke(OnCompleteQuest, *GetCurrentQuestData(), GetCurrentQuestIndex());
}

bool QuestManager::IsNextQuestExists() {
    const QuestsHolder* holder = GetCurrentWorldQuestsHolder();
    // With three quests this holds for index 0 and 1 but not 2, so MoveToNextQuest leaves the last
    // quest current even after its completion.
    return holder && GetCurrentQuestIndex() < CountOf(holder->Quests) - 1;
}

void QuestManager::MoveToNextQuest() {
    if (!IsNextQuestExists()) return;
    Log::Info("MoveToNextQuest");
    ++GetCurrentWorldQuestsSave().CurrentQuestIndex;
    AnnounceCurrentQuest();
}

void QuestManager::OnTakeReward() {
    QuestSaveData* progress = GetCurrentQuestSave();
    if (!progress) return;
    progress->IsGetReward = true;
    DelegateExtensions::SafeInvoke(OnTakeQuestReward, progress->QuestId);
}

int QuestManager::GetCurrentQuestIndex() {
    return GetCurrentWorldQuestsSave().CurrentQuestIndex;
}

int QuestManager::GetCurrentQuestId() {
    const QuestData* quest = GetCurrentQuestData();
    return quest ? quest->QuestId : 0;
}

const QuestData* QuestManager::GetCurrentQuestData() {
    const QuestsHolder* holder = GetCurrentWorldQuestsHolder();
    if (!holder) return nullptr;
    const int index = GetCurrentQuestIndex();
    if (!HasIndex(holder->Quests, index)) return nullptr;
    return EntitiesDataManager::FindComponent<QuestData>(holder->Quests[index]);
}

QuestSaveData* QuestManager::GetCurrentQuestSave() {
    const QuestData* quest = GetCurrentQuestData();
    if (!quest) return nullptr;
    std::vector<QuestSaveData>& reached = GetCurrentWorldQuestsSave().Quests;
    const auto progress = std::ranges::find(reached, quest->QuestId, &QuestSaveData::QuestId);
    // Progress is found by quest id, and the entry is made on first request. Adding one may move
    // the others in memory, which invalidates pointers taken earlier.
    return progress != reached.end() ? &*progress : &reached.emplace_back(QuestSaveData{.QuestId = quest->QuestId});
}

std::vector<Ref<QuestTarget>> QuestManager::GetCurrentQuestTargets() {
    const QuestData* quest = GetCurrentQuestData();
    if (!quest) return {};
    return state->questTargets.GetQuestTargets(*quest);
}

QuestsSave& QuestManager::GetCurrentWorldQuestsSave() {
    return (*state->save)[GameManager::WorldId];
}

const QuestsHolder* QuestManager::GetCurrentWorldQuestsHolder() {
    if (!state->data) return nullptr;
    const std::vector<QuestsHolder>& holders = state->data->QuestsHolders;
    const auto holder = std::ranges::find(holders, GameManager::WorldId, &QuestsHolder::WorldId);
    return holder == holders.end() ? nullptr : &*holder;
}

// An override outside the function groups rules this out, because GetValue has no live value for
// it and would reset the count to 0.
bool QuestManager::CanAutoComplete(const QuestData& quest) {
    return quest.AutoComplete && (!quest.OverrideQuestEventsForComplete ||
                                  state->questTargets.ContainsFunction(quest.QuestEventsForComplete));
}

void QuestManager::CheckQuestAutoComplete(const QuestData& quest, QuestSaveData& progress) {
    // Assigned rather than added, so the count can also fall, as when collected stock is spent.
    progress.Count = state->questTargets.GetValue(quest);
}

const QuestEvents& QuestManager::GetEventsForComplete(const QuestData& quest) {
    return quest.OverrideQuestEventsForComplete ? quest.QuestEventsForComplete : quest.QuestEvents;
}

QuestTargets& QuestManager::GetQuestTargetsManager() {
    return state->questTargets;
}

void QuestManager::AddQuestTarget(Ref<QuestTarget> questTarget) {
    state->questTargets.AddQuestTarget(questTarget);
    OnUpdateTargets.Raise();
}

void QuestManager::RemoveQuestTarget(Ref<QuestTarget> questTarget) {
    state->questTargets.RemoveQuestTarget(questTarget);
    OnUpdateTargets.Raise();
}

}  // namespace brimhold
