#pragma once

namespace brimhold {

class Playtest;

// Each group of commands and `state` fields has a source file of its own.
void AddRunCommands(Playtest& playtest);
void AddInputCommands(Playtest& playtest);
void AddBattleCommands(Playtest& playtest);
void AddCampaignCommand(Playtest& playtest);
void AddMonkeyCommand(Playtest& playtest);
void AddCensusCommand(Playtest& playtest);
void AddProgressFields(Playtest& playtest);
void AddWindowFields(Playtest& playtest);

inline void AddAllCommands(Playtest& playtest) {
    AddRunCommands(playtest);
    AddInputCommands(playtest);
    AddBattleCommands(playtest);
    AddCampaignCommand(playtest);
    AddMonkeyCommand(playtest);
    AddCensusCommand(playtest);
    AddProgressFields(playtest);
    AddWindowFields(playtest);
}

}  // namespace brimhold
