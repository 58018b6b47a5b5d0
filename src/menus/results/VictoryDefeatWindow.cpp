/*
 * Closes a battle by paying its rewards and then showing them. OpenWindowData records the result
 * and marks it unpaid; OpenWindow then rolls and pays it once and fills the cells from the rewards
 * map. The continue button leads to the battle window, through the card reveal if there was a
 * special reward, and ends with icons flying to their targets.
 */
#include "menus/results/VictoryDefeatWindow.h"

#include "battle/flow/levels/LevelResult.h"
#include "battle/flow/levels/LocationLevelManager.h"
#include "engine/scene/Scenes.h"
#include "menus/results/BattleRewards.h"
#include "menus/results/OneOfThreeRewardsWindow.h"
#include "services/stock/Stock.h"
#include "ui/flight/FlyResourcesAnim.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(VictoryDefeatWindow)

void VictoryDefeatWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    continueButton->onClick.Add(this, &VictoryDefeatWindow::OnContinueButtonClick);
    // ShowRewards switches off the cells it doesn't need, so inactive ones have to be found too.
    rewardItems = object->GetAllInChildren<RewardItem>(Include::Inactive);
    flyTargets = Scenes::FindAll<FlyResourceTarget>();
    victoryShowable->HideImmediately();
    defeatShowable->HideImmediately();
}

void VictoryDefeatWindow::OpenWindowData(const LevelResult& levelResult) {
    // The fraction of the experience is dropped: 12.9 pays as 12.
    OnLevelFinished(TruncateToInt(levelResult.LevelExperience), levelResult.IsComplete, levelResult.Level);
    WindowManager::OpenWindow(WindowType::VictoryDefeatWindow);
}

void VictoryDefeatWindow::OnLevelFinished(int exp, bool victory, int currLvl) {
    const auto [locationId, levelIndex] = LocationLevelManager::GetCurrentLocationIdAndLevelIndex(currLvl);
    currLocationId = locationId;
    currLvlNum = levelIndex;
    lvlExp = exp;
    isVictory = victory;
    isUnpaid = true;
}

void VictoryDefeatWindow::OpenWindow() {
    UpdateWindow();
    // The flag is cleared as it is read, so opening the window again neither rolls nor pays a
    // second time.
    if (std::exchange(isUnpaid, false)) UpdateRewards();
    ShowRewards();
    ShowImmediately();
}

void VictoryDefeatWindow::CloseWindow() {
    HideImmediately();
    rotateAnim->StopAnim();
    // UpdateWindow shows one of the two panels and hides neither, so both must be hidden before
    // the next result.
    victoryShowable->HideImmediately();
    defeatShowable->HideImmediately();
}

void VictoryDefeatWindow::UpdateWindow() {
    (isVictory ? victoryShowable : defeatShowable)->ShowImmediately();
    if (isVictory) rotateAnim->PlayAnim();
}

void VictoryDefeatWindow::UpdateRewards() {
    rewards = BattleRewards::RollResources(lvlExp);
    for (const auto& [id, amount] : rewards) Stock::Add(id, amount);

    // A defeat never looks for a special reward.
    const auto special = isVictory ? BattleRewards::FindSpecial(currLocationId, currLvlNum) : std::nullopt;
    specialRewardId = special ? special->Id : 0;
    specialRewardCount = special ? special->Count : 0;
    if (special) OnAddSpecialReward();
}

void VictoryDefeatWindow::OnAddSpecialReward() {
    // Added only after the loop that pays the stock, so this marker is shown in a cell but never
    // paid as a resource.
    rewards[StaticIds::SpecialReward] = 1;
    // From here on the id is the entity to reveal, which for a building already open is the
    // ability it gained.
    specialRewardId = BattleRewards::GrantSpecial(specialRewardId, specialRewardCount);
}

void VictoryDefeatWindow::ShowRewards() {
    auto reward = rewards.begin();
    // Cells beyond the last reward are hidden. Rewards beyond the last cell are not shown, but
    // they have been paid.
    for (const Ref<RewardItem>& cell : rewardItems) {
        cell->object->SetActive(reward != rewards.end());
        if (reward == rewards.end()) continue;
        cell->UpdateItem(reward->first, reward->second);
        ++reward;
    }
}

void VictoryDefeatWindow::OnContinueButtonClick() {
    WindowManager::CloseWindow(this);
    WindowManager::OpenWindow(WindowType::BattleWindow);
    if (specialRewardId == 0) return OnAddAllRewards();
    WindowManager::GetWindow<OneOfThreeRewardsWindow>()->OpenWindowData(specialRewardId, specialRewardCount,
                                                                        [this] { OnAddAllRewards(); });
}

void VictoryDefeatWindow::OnAddAllRewards() {
    for (const auto& [id, amount] : rewards) {
        if (id == StaticIds::SpecialReward) continue;
        // The first target that takes the resource wins. Targets were collected at initialization,
        // so each is checked for null before use.
        const auto found =
            std::ranges::find_if(flyTargets, [id](auto each) { return each && each->ContainsResId(id); });
        // Without a target there is no flight, and nothing is lost, since the stock already has
        // the amount.
        if (found == flyTargets.end()) continue;
        const Ref<FlyResourceTarget> target = *found;
        FlyResourcesAnim::PlayFlyResourceAnim(id, amount, target->PosTo(), &WindowManager::UpdateResourceBar,
                                              [target] { target->PlayPump(); });
    }
}

}  // namespace brimhold
