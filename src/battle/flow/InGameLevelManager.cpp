/*
 * Counts experience and levels for the running battle. Enemy deaths feed every holder, then
 * `CheckExperience` compares the main holder with the cost of its level and raises `OnGainLevel`,
 * which leads to a card choice. While such a choice is open the check is put off, and the second
 * tick catches up on it later. `Initialization` wipes all progress, so holders have to be added
 * after it.
 */
#include "battle/flow/InGameLevelManager.h"

#include <array>

#include "battle/flow/InGameManager.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "core/FrameUpdateEvent.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr int HighestMainLevel = 50;
constexpr float ExperiencePerNetWorth = 10;
constexpr std::array BuildingNeedExperience{20, 80, 250, 450, 1000, 2000, 9999999};

struct Progress {
    int experience = 0;
    int level = 0;
};

struct State {
    int currentMainLevel = 0;
    OrderedMap<std::string, Progress> holders;
    OrderedMap<int, int> mainNeedExperience;
};
PerRun<State> state;

/// Each level costs more than the last, by a step that grows every five levels.
int MainExperienceAt(int level) {
    // The integer division makes the step: level 4 costs 10 * 4 + 20 = 60, while level 5 already
    // costs 20 * 5 + 20 = 120.
    return (level / 5 * 10 + 10) * level + 20;
}

bool IsChoosing() {
    return WindowManager::IsWindowOpen(WindowType::OneOfThreeCardsWindow);
}

}  // namespace

void InGameLevelManager::Initialization() {
    *state = {};
    // Fills levels 0 to 49. At level 50 `CheckExperience` finds no cost and stops levelling.
    for (int level = 0; level < HighestMainLevel; ++level) state->mainNeedExperience[level] = MainExperienceAt(level);
    Health::OnSomeDeath.AddUnique(&OnSomeOneDeath);
    FrameUpdateEvent::OnSecondTick.AddUnique(&OnSecondTick);
}

void InGameLevelManager::AddHolder(const std::string& holderId) {
    state->holders[holderId] = {};
}

void InGameLevelManager::AddExperience(int count) {
    for (auto& [id, holder] : state->holders) holder.experience = SaturatingAdd(holder.experience, count);
}

void InGameLevelManager::CheckExperience() {
    const std::string& holderId = InGameManager::MainHolderUniqueId();
    Progress* const holder = state->holders.Find(holderId);
    const int* const needed = holder ? state->mainNeedExperience.Find(holder->level) : nullptr;
    // Covers an unknown main holder and the highest level as well as too little experience.
    // Reaching the cost exactly is enough: 20 points leave level 0.
    if (!needed || holder->experience < *needed) return;

    *holder = {.experience = 0, .level = holder->level + 1};
    // Kept apart from the holder's own level: this counter picks the kind of card choice, the
    // holder's level sets the next cost. `SetCurrentMainLevel` moves only this one.
    ++state->currentMainLevel;
    if (InGameManager::IsGameNow()) OnGainLevel.Raise(holderId);
}

int InGameLevelManager::CurrentMainLevel() {
    return state->currentMainLevel;
}

void InGameLevelManager::SetCurrentMainLevel(int level) {
    state->currentMainLevel = level;
}

int InGameLevelManager::CurrentExperience(const std::string& holderId) {
    return state->holders.ValueOr(holderId).experience;
}

int InGameLevelManager::CurrentLevel(const std::string& holderId) {
    return state->holders.ValueOr(holderId).level;
}

OrderedMap<int, int>& InGameLevelManager::MainNeedExperience() {
    return state->mainNeedExperience;
}

int InGameLevelManager::NeedExperience(int level) {
    // A level outside the table gets the last and largest cost.
    return HasIndex(BuildingNeedExperience, level) ? BuildingNeedExperience[level] : BuildingNeedExperience.back();
}

LevelUpType InGameLevelManager::GetLevelUpType(int level) {
    // `InGameManager` asks after the counter has risen, so 0 stands for the choice that opens the
    // battle, and the first level-up asks with 1.
    if (level == 0) return LevelUpType::MainOnlyBuildings;
    if (level == 2) return LevelUpType::MainWithoutBuildings;
    if (level == 4 || level == 8 || level == 12) return LevelUpType::MainAll;
    return LevelUpType::BuildingLevel;
}

void InGameLevelManager::OnSomeOneDeath(Ref<Health> health, int /*id*/) {
    if (health->HealthType != HealthType::Enemy) return;
    const float netWorth = health->Characteristics()->GetCharacteristic(CharacteristicIds::UnitNetWorth);
    // Rounded up, so that a weak enemy still counts: a net worth of 0.25 gives 2.5, hence 3. Each
    // holder gets the full amount, not a share.
    const int experience = CeilToInt(ExperiencePerNetWorth * netWorth);
    AddExperience(experience);
    OnAddExperience.Raise(experience);
    // One blast kills many. A second level-up would overwrite the choice that the first has opened, so it waits for a
    // tick.
    if (!IsChoosing()) CheckExperience();
}

void InGameLevelManager::OnSecondTick() {
    if (!IsChoosing()) CheckExperience();
}

}  // namespace brimhold
