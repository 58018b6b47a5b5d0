/*
 * Counts down the seconds each waiting spell has left and carries that set across sessions. An
 * entry stays in the map until the Advance that brings it to zero or below, which also reports it.
 * Saving writes two parallel lists, ids and seconds, under two keys that share one prefix, and
 * loading pairs them up by position.
 */
#include "battle/spells/casting/SpellCooldowns.h"

#include "save/SaveLoadDataManager.h"

namespace brimhold {

namespace {

constexpr const char* IdsKey = "coolDownIds";
constexpr const char* SecondsKey = "coolDowns";

}  // namespace

void SpellCooldowns::Start(int spellId, float seconds) {
    if (!secondsLeft.contains(spellId)) secondsLeft[spellId] = seconds;
}

std::vector<int> SpellCooldowns::Advance(float seconds) {
    std::vector<int> ready;
    for (auto& [spellId, left] : secondsLeft) {
        left -= seconds;
        if (left <= 0) ready.push_back(spellId);
    }
    // Erased only after the loop, since removing entries while iterating over the map would upset
    // the iteration.
    for (const int spellId : ready) secondsLeft.erase(spellId);
    return ready;
}

void SpellCooldowns::Load(const std::string& saveKey) {
    const auto ids = SaveLoadDataManager::Load<std::vector<int>>(saveKey + IdsKey);
    const auto seconds = SaveLoadDataManager::Load<std::vector<float>>(saveKey + SecondsKey);
    Clear();
    // Lists of different length cannot be paired. The map is already cleared by then, so the
    // caster starts without cooldowns.
    if (ids.size() != seconds.size()) return;
    for (std::size_t index = 0; index < ids.size(); ++index) Start(ids[index], seconds[index]);
}

void SpellCooldowns::Save(const std::string& saveKey) const {
    std::vector<int> ids;
    std::vector<float> seconds;
    for (const auto& [spellId, left] : secondsLeft) {
        ids.push_back(spellId);
        seconds.push_back(left);
    }
    SaveLoadDataManager::Save(saveKey + IdsKey, ids);
    SaveLoadDataManager::Save(saveKey + SecondsKey, seconds);
}

}  // namespace brimhold
