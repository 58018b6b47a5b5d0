/*
 * Fills the bar as experience comes in, and empties it at the start of a level and after each card
 * choice. The level number is the panel's own count of closed card windows, whereas the experience
 * needed is looked up by the manager's current level.
 */
#include "battle/flow/hud/ExpPanel.h"

#include "battle/flow/InGameLevelManager.h"
#include "battle/flow/InGameManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr float GainSeconds = 1;

}  // namespace

ENGINE_REGISTER(ExpPanel)

void ExpPanel::OnCreate() {
    InGameManager::OnStartLevel.Add(this, &ExpPanel::ResetBar);
    InGameLevelManager::OnAddExperience.Add(this, &ExpPanel::OnAddExperience);
    WindowManager::OnCloseWindow.Add(this, &ExpPanel::OnCloseWindow);
}

void ExpPanel::OnAddExperience() {
    const int experience = InGameLevelManager::CurrentExperience(InGameManager::MainHolderUniqueId());
    const int needed = InGameLevelManager::MainNeedExperience().ValueOr(InGameLevelManager::CurrentMainLevel());
    // 30 of 120 gives 0.25. A need of 0 shows a full bar instead of dividing by zero.
    UpdateBar(needed > 0 ? static_cast<float>(experience) / static_cast<float>(needed) : 1, GainSeconds);
}

void ExpPanel::OnCloseWindow(WindowType windowType) {
    if (windowType == WindowType::OneOfThreeCardsWindow) BeginLevel(currLvl + 1);
}

void ExpPanel::BeginLevel(int level) {
    currLvl = level;
    lvlText->text = std::to_string(level);
    UpdateBar(0, QuickSeconds);
}

void ExpPanel::UpdateBar(float value, float duration) {
    GlideTo(value, duration);
    shadowSlider->SetValue(value);
}

}  // namespace brimhold
