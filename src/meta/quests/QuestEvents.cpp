/*
 * Offers the names from which a quest event pattern can be built, all drawn from one fixed table.
 * A first name selects a group, which gives its events and its second names; these are entity ids
 * as text or a fixed list. IdOf turns such an id back into a number. An unknown first name gives
 * an empty list, not an error.
 */
#include "meta/quests/QuestEvents.h"

#include <charconv>

#include "data/entities/EntitiesDataManager.h"

namespace brimhold {
namespace {

struct Group {
    std::string_view name;
    std::vector<std::string> events;
    /// Its members are the entities of this kind, or else those it lists.
    EntityType kind = EntityType::None;
    std::vector<std::string> members = {};
};

const Group Groups[] = {
    {"Resource", {"Collect"}, EntityType::Resource},
    {"Tile", {"Open"}},
    {"Building",
     {"BuildingLevel", "Upgrade0", "Upgrade1", "Upgrade2", "UpgradeAny", "Action1", "Action2", "Action3", "ActionAny",
      "SpeedUpAction"},
     EntityType::Building},
    {"PlayerUpgrade", {"Upgrade"}, EntityType::Characteristic},
    {"Merge", {"Merge"}, EntityType::Equipment},
    {"Enemy", {"Kill"}, EntityType::Enemy},
    {"Stock", {"Collect", "Spend"}, EntityType::Resource},
    {"QuestZoneTarget", {"OnPosition"}, EntityType::Quest},
    {"PlayerActivity", {"Action1", "Action2"}, EntityType::None, {"PrisonerCage", "CollectableResource", "ActionZone"}},
    {"FastArena", {"Complete"}, EntityType::None, {"Teleport", "Win"}},
    {"SpellSystem", {"Complete"}, EntityType::None, {"AssignAnySpell", "AfterAssignAnySpell"}},
};

const Group* FindGroup(std::string_view name) {
    const Group* group = std::ranges::find(Groups, name, &Group::name);
    // The pointer leads into the static table, so callers may keep it.
    return group == std::end(Groups) ? nullptr : group;
}

}  // namespace

int QuestEvents::IdOf(std::string_view secondName) {
    const char* const end = secondName.data() + secondName.size();
    int id = 0;
    // The whole text must be a number: "70" gives 70, while "12a" stops at the letter and gives 0,
    // as does "Win". A number too large for an int leaves id at 0 as well.
    return std::from_chars(secondName.data(), end, id).ptr == end ? id : 0;
}

std::vector<std::string> QuestEvents::GetFirstNames() {
    std::vector<std::string> names;
    for (const Group& group : Groups) names.emplace_back(group.name);
    return names;
}

std::vector<std::string> QuestEvents::GetSecondNames(std::string_view firstName) {
    const Group* group = FindGroup(firstName);
    if (!group) return {};
    // Tile has neither a kind nor members, so it offers no second names.
    if (group->kind == EntityType::None) return group->members;

    std::vector<std::string> ids;
    for (const int id : EntitiesDataManager::GetEntitiesByTypeIds(group->kind)) ids.push_back(std::to_string(id));
    return ids;
}

std::vector<std::string> QuestEvents::GetEvents(std::string_view firstName) {
    const Group* group = FindGroup(firstName);
    return group ? group->events : std::vector<std::string>();
}

}  // namespace brimhold
