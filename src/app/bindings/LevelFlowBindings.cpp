#include "app/Bindings.h"
#include "app/StartGame.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelsManager.h"
#include "battle/flow/levels/LocationLevelManager.h"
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

void ReportFinish(const LevelResult& result) {
    Analytics::OnFinishLevel(Located(result.Level),
                             {result.IsComplete, result.LevelExperience, result.LevelTime, result.FPS_avg});
}

}  // namespace

void BindLevelFlow() {
    OnPrepareFirstLevel.Add(&GameManager::PrepareLevel);
    InGameManager::OnStartLevel.Add(&ReportStart);
    GameManager::OnLevelResultReady.Add(&ReportFinish);
}

}  // namespace brimhold
