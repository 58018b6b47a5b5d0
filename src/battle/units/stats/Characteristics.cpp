/*
 * Holds the stats of one object as boosts grouped by source. Two maps are kept in step: one from
 * stat id to its CharacteristicValue, the other from source to the ids it boosts, so that a source
 * can be withdrawn without searching every stat. Attach and Detach change both maps, and the
 * public methods around them check the source and raise OnUpdate. The unit's default stats are
 * themselves a source, added on first use.
 */
#include "battle/units/stats/Characteristics.h"

#include "battle/units/stats/UnitRecord.h"

namespace brimhold {
namespace {

constexpr auto DefaultSource = "DefaultCharacteristics";

}  // namespace

ENGINE_REGISTER(Characteristics)

bool Characteristics::HasPushPower(Ref<SceneObject> attacker) {
    const Ref<Characteristics> stats = attacker ? attacker->Get<Characteristics>() : nullptr;
    return stats && stats->GetCharacteristic(CharacteristicIds::PushPower) != 0;
}

void Characteristics::Initialization() {
    // The flag is set before the defaults are added, because AddBoost comes back here through
    // IsContainsBoost and would otherwise recurse without end.
    if (std::exchange(isInitialized, true)) return;
    AddBoost(DefaultSource, DefaultBoosts());
}

float Characteristics::GetCharacteristic(int id) {
    Initialization();
    const CharacteristicValue* value = characteristics.Find(id);
    // A stat that no source has ever boosted reads as 0.
    return value ? value->Value() : 0;
}

OrderedMap<int, float> Characteristics::GetAllCharacteristics() {
    Initialization();
    OrderedMap<int, float> all;
    for (const auto& [id, value] : characteristics) all[id] = value.Value();
    return all;
}

bool Characteristics::IsContainsBoost(const std::string& sourceId) {
    Initialization();
    return cachedCharacteristicToSourceId.contains(sourceId);
}

void Characteristics::AddBoost(const std::string& sourceId, const Boosts& boosts, bool needEvent) {
    if (IsContainsBoost(sourceId)) {
        Log::Error("SourceId already exists : {}", sourceId);
        return;
    }
    const std::vector<int> ids = Attach(sourceId, boosts);
    if (needEvent) OnUpdate.Raise(ids);
}

void Characteristics::UpdateBoost(const std::string& sourceId, const Boosts& boosts) {
    if (!RequireSource(sourceId)) return;
    const std::vector<int> formerIds = Detach(sourceId);
    std::vector<int> ids = Attach(sourceId, boosts);
    // Listeners must also hear of stats that only the old boosts touched: going from ids 1 and 3
    // to 3 and 11 reports 3, 11 and 1. The event comes after both steps, so it never shows the
    // state in between.
    for (const int id : formerIds) AddUnique(ids, id);
    OnUpdate.Raise(ids);
}

void Characteristics::SetBoost(const std::string& sourceId, const Boosts& boosts) {
    if (IsContainsBoost(sourceId)) {
        UpdateBoost(sourceId, boosts);
    } else {
        AddBoost(sourceId, boosts);
    }
}

void Characteristics::RemoveBoost(const std::string& sourceId, bool needEvent) {
    if (!RequireSource(sourceId)) return;
    const std::vector<int> ids = Detach(sourceId);
    if (needEvent) OnUpdate.Raise(ids);
}

Characteristics::Boosts Characteristics::DefaultBoosts() const {
    return UnitRecord<CharacteristicBoostList>(object).Boosts;
}

std::vector<int> Characteristics::Attach(const std::string& sourceId, const Boosts& boosts) {
    std::vector<int> ids;
    // Each stat should occur once in the list, as CharacteristicBoostList::AddBoost ensures,
    // because a stat refuses a second boost from the same source.
    for (const CharacteristicBoostValue& boost : boosts) {
        const int id = boost.CharacteristicID;
        if (!characteristics.contains(id)) {
            // The stat's limits are looked up at its first boost. The entry then stays, even when
            // its last source is gone, so Detach can count on finding it.
            characteristics[id] = {EntitiesDataManager::GetComponent<CharacteristicInfo>(id), id};
        }
        characteristics.at(id).AddBoost(sourceId, boost);
        ids.push_back(id);
    }
    cachedCharacteristicToSourceId[sourceId] = ids;
    return ids;
}

std::vector<int> Characteristics::Detach(const std::string& sourceId) {
    // The source must exist, which the callers check. Its ids are moved out first, since erasing
    // the entry destroys the list.
    std::vector<int> ids = std::move(cachedCharacteristicToSourceId.at(sourceId));
    cachedCharacteristicToSourceId.erase(sourceId);
    for (const int id : ids) characteristics.at(id).RemoveBoost(sourceId);
    return ids;
}

bool Characteristics::RequireSource(const std::string& sourceId) {
    if (IsContainsBoost(sourceId)) return true;
    Log::Error("SourceId does not exists : {}", sourceId);
    return false;
}

}  // namespace brimhold
