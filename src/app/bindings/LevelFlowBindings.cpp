/*
 * Ties the start-up, battle and card events to the level loader, the units' visual changes,
 * analytics and saving, so that these parts need not know each other. The handlers take no state
 * of their own; the reports look up a level's location when they run.
 */
#include "app/Bindings.h"
#include "app/StartGame.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/cards/InGameCardsManager.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelLoader.h"
#include "battle/flow/levels/LevelsManager.h"
#include "battle/flow/levels/LocationLevelManager.h"
#include "battle/units/feedback/TempUnitsVisualChangesManager.h"
#include "core/ApplicationLoader.h"
#include "services/analytics/Analytics.h"

namespace brimhold {
namespace {

Analytics::Level Located(int level) {
    const auto [locationId, levelIndex] = LocationLevelManager::GetCurrentLocationIdAndLevelIndex(level);
    return {locationId, levelIndex, level};
}

void ReportStart() {
    Analytics::OnStartLevel(Located(LevelsManager::CurrentLevel()));
}

// The level comes from the result and not from `LevelsManager`, so the report names the level that
// was played even if the current one has moved on by then.
void ReportFinish(const LevelResult& result) {
    Analytics::OnFinishLevel(Located(result.Level),
                             {result.IsComplete, result.LevelExperience, result.LevelTime, result.FPS_avg});
}

void NoteCard(const InGameCardData& card) {
    TempUnitsVisualChangesManager::OnLevelUp(card.AbilityId, card.CardId);
}

}  // namespace

void BindLevelFlow() {
    OnPrepareFirstLevel.Add(&GameManager::PrepareLevel);
    InGameManager::OnStartLevel.Add(&TempUnitsVisualChangesManager::OnStartLevel);
    InGameCardsManager::OnLevelUp.Add(&NoteCard);
    InGameManager::OnStartLevel.Add(&ReportStart);
    GameManager::OnLevelResultReady.Add(&ReportFinish);
    // A battle ends, and is saved, in the middle of its last kill, whose loot and quest credit only come afterwards.
    LevelLoader::OnLevelLoaded.Add(&ApplicationLoader::CallSaveEvent);
}

}  // namespace brimhold
