/*
 * Plays battle after battle until the campaign is won or the limit is reached, printing one result
 * for each and a summary at the end. One Player lasts for the whole campaign. The way greedy also
 * spends the stock before each battle, while idle never does.
 */
#include "battle/flow/levels/LevelsManager.h"
#include "battle/flow/levels/LocationLevelManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "playtest/Spender.h"
#include "playtest/commands/BattleCommands.h"
#include "playtest/commands/Commands.h"

namespace brimhold {
namespace {

// With locations of 10 and 15 levels, the campaign is won once the current level reaches 25.
bool IsCampaignWon() {
    int levelCount = 0;
    for (const EntityData* location : EntitiesDataManager::GetEntitiesByType(EntityType::Location))
        levelCount += location->GetComponent<LocationLevelDataComponent>().LevelCount;
    return LevelsManager::CurrentLevel() >= levelCount;
}

void PlayCampaign(Playtest& playtest, const Arguments& arguments) {
    const std::string& way = arguments.Expect(2).Word(0);
    // A fraction rounds up: 2.5 allows three battles.
    const double mostBattles = arguments.Number(1);
    if (way != "greedy" && way != "idle") throw Arguments::Mismatch();

    Player player(playtest, Player::Picks::Greedy);
    player.ReturnToMenu();
    int battles = 0;
    for (; battles < mostBattles && !IsCampaignWon(); ++battles) {
        if (way == "greedy") Spender(playtest, player).SpendAll();
        playtest.Print(ToJson(player.PlayBattle()));
    }
    playtest.Print({{"finished", IsCampaignWon()}, {"battles", battles}, {"level", LevelsManager::CurrentLevel()}});
}

}  // namespace

void AddCampaignCommand(Playtest& playtest) {
    playtest.AddCommand("campaign greedy|idle MAX_BATTLES",
                        [&](const Arguments& arguments) { PlayCampaign(playtest, arguments); });
}

}  // namespace brimhold
