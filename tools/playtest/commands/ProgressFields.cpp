/*
 * Adds progress to `state`: the level, whether a battle runs, whether the game is paused and the
 * stock, each read when State is called.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/levels/LevelsManager.h"
#include "core/PauseManager.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"
#include "services/stock/Stock.h"

namespace brimhold {

void AddProgressFields(Playtest& playtest) {
    playtest.AddStateField("level", &LevelsManager::CurrentLevel);
    playtest.AddStateField("battle", &InGameManager::IsGameNow);
    playtest.AddStateField("paused", &PauseManager::IsPause);
    playtest.AddStateField("stock", [] {
        auto stock = Playtest::Json::object();
        // JSON keys are text, hence the number made a string.
        for (const auto& [resource, count] : Stock::Resources()) stock[std::to_string(resource)] = count;
        return stock;
    });
}

}  // namespace brimhold
