/*
 * Loads the game's entities, templates and scenes and gathers the mistakes found as a list of
 * messages. ContentCheck first builds everything, which makes broken content throw, and then walks
 * the raw YAML to look up ids, sounds and scenes that loading takes as plain values. Failures are
 * caught step by step, so one bad file does not hide the next. One test expects an empty list for
 * the shipped content; the other plants single mistakes and expects the matching message.
 */
#include <cctype>
#include <map>

#include "data/entities/EntitiesDataManager.h"
#include "data/entities/EntityFiles.h"
#include "data/pool/PrefabComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/DeveloperMode.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

using enum EntityType;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view EntitiesFolder = EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH;

/// A field that holds entity ids: one, a list of them, or a map keyed by them. 0 stands for no entity.
struct IdField {
    /// The field's name, with as many of the keys above it as it takes to be unambiguous.
    std::string_view path;
    /// `None` allows any kind.
    EntityType kind;
};

// A row applies when the path ends with a dot and the row's text, so "ScaleByQuest" does not match
// a path ending in ".DefaultScaleByQuest", which has a row of its own. "Id" alone would match too
// much, hence "RewardDatas.Id". A new field that holds ids needs a row here, or its values go
// unchecked.
constexpr IdField IdFields[] = {
    {"IDComponent.ID", None},
    {"SpellId", Spell},
    {"AttackEffect", Spell},
    {"SpellsList.Spells", Spell},
    {"SpawnUnitId", None},
    {"SpawnObjectID", Summon},
    {"CharacteristicID", Characteristic},
    {"Cost", Resource},
    {"ResourceType", Resource},
    {"MainResource", Resource},
    {"AvailableWorldPanelResources", Resource},
    {"BuildingDataComponent.Abilities", Ability},
    {"DefaultCards", Card},
    {"AllMainCards", Card},
    {"BuildingCard", Card},
    {"DefaultBuildings", Building},
    {"CardsListDataComponent.Cards", Card},
    {"LocationEnemies", Enemy},
    {"RewardDatas.Id", None},
    {"DropId", DropLoot},
    {"DropDataComponent.Ids", None},
    {"EquipmentsIds", Equipment},
    {"ResourcePrefabComponents", Resource},
    {"QuestsHolders.Quests", Quest},
    {"QuestId", Quest},
    {"characteristicsOpenAfterQuests", Characteristic},
    {"MergeItemId", Equipment},
    {"MainId", None},
    {"UnlockedBuildings", Building},
    {"UnlockedCads", Card},
    {"SaveToLoad", Save},
    {"createBuildingId", Building},
    {"TabItemDatas.Id", Resource},
    {"PackIdCount", None},
    {"OpenByQuestComplete", Quest},
    {"ScaleByQuest", Quest},
    {"DefaultScaleByQuest", Quest},
    {"ShowAfterQuestId", Quest},
};

// Works on a lowercase copy, so "hitSound" and "HitSound" are treated alike, and the patterns
// below must be written in lowercase. Most of them look at the end of the path, while the spell
// sound data matches at any depth beneath it.
bool NamesSounds(std::string path) {
    for (char& letter : path) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return path.ends_with("sound") || path.ends_with("sounds") || path.ends_with("soundname") ||
           path.ends_with(".sounddata.volumes") || path.find(".spellsounddata.") != std::string::npos;
}

/// Loads all content and lists what is wrong with it. Loading finds missing templates, sprites and models by itself;
/// entity ids and the names of sounds and scenes are plain values, so those are looked for in the files.
class ContentCheck {
public:
    static std::vector<std::string> Problems() {
        // Developers' objects are content too.
        DeveloperMode::Set(true);
        ContentCheck check;
        // Has to come first: the later steps ask EntitiesDataManager for the kind of an id, which
        // needs the entities loaded.
        check.Try([&] { check.Entities(); });
        for (const std::string& path : Assets::List(Templates::Folder, ".yaml"))
            check.Try([&] { check.Template(path); });
        for (const std::string& path : Assets::List("Scenes", ".yaml")) {
            // The built scene is not used; building it is the check, and a failure arrives as an
            // exception.
            check.Try([&] { Blueprint::Load(path).Build(); });
        }
        for (const std::string_view folder : {EntitiesFolder, Templates::Folder, std::string_view("Scenes")}) {
            for (const std::string& path : Assets::List(folder, ".yaml")) {
                // The path starts empty, so each key adds a dot in front of itself, and the
                // patterns with a leading dot match at every depth.
                check.Try([&] { check.References(ContentFiles::Load(path), ""); });
            }
        }
        return check.problems;
    }

private:
    // Turns an exception into one message and lets the caller go on with the next step.
    void Try(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            problems.emplace_back(failure.what());
        }
    }

    void Require(bool holds, const ContentNode& node, std::string_view problem) {
        // Fail throws with the node's own description of the fault, and catching it right here
        // lets the same file yield several problems.
        if (!holds) Try([&] { node.Fail(problem); });
    }

    void Entities() {
        EntitiesDataManager::Initialization();
        const EntityFiles files(EntitiesFolder);
        std::vector<int> ids;
        for (const EntityFiles::Entry& entry : files.Entities()) {
            // Duplicates are sought among the entries of the files, where two entities with one id
            // still stand side by side.
            Require(AddUnique(ids, entry.id), entry.node, fmt::format("the id {} is taken", entry.id));
            Require(EntitiesDataManager::GetEntityType(entry.id) != None, entry.node, "the entity has no kind");
        }
    }

    void Template(const std::string& path) {
        // The name is the path below the templates folder without its extension, such as
        // "Units/Guard" for "Templates/Units/Guard.yaml".
        const std::string name = std::filesystem::path(path).lexically_relative(Templates::Folder).replace_extension();
        const Ref<PrefabComponent> prefab = Templates::Named(name)->Get<PrefabComponent>();
        // Such a template has no pool to compare; fetching it by name was already the test of
        // whether it loads.
        if (!prefab) return;
        // On a clash emplace keeps the first entry and returns it, so the message can name both
        // templates.
        const auto [owner, isNew] = poolOwners.emplace(prefab->EnsureUniqueId(), name);
        if (!isNew) problems.push_back(fmt::format("{} shares its pool with {}", name, owner->second));
    }

    void References(const ContentNode& node, const std::string& path) {
        if (node.IsList()) {
            // Items share the path of their list, so a row in IdFields covers one id and a list of
            // ids alike.
            for (const ContentNode& item : node.Items()) References(item, path);
        } else if (node.IsMap()) {
            for (const ContentNode& entry : node.Entries()) {
                // Keys can be references too. In "Cost: {90002: 5}" the key is checked under a
                // path ending in ".Cost", while the 5 gets a path ending in ".90002", which
                // matches no row. Under Volumes the keys are names of sounds.
                if (path.ends_with(".Volumes") || IsNumber(entry.Key())) Reference(entry.KeyNode(), path);
                References(entry, path + '.' + entry.Key());
            }
        } else if (node.IsText()) {
            Reference(node, path);
        }
    }

    void Reference(const ContentNode& node, const std::string& path) {
        const std::string& text = node.Text();
        // These values refer to nothing: 0 stands for no entity, and switches may sit in fields
        // whose names look like sounds.
        if (text.empty() || text == "0" || text == "true" || text == "false") return;
        if (path.ends_with(".LevelName")) Require(Scenes::Exists(text), node, "there is no scene " + text);
        if (!IsNumber(text)) {
            if (NamesSounds(path)) Require(bool(AudioClip::Find(text)), node, "there is no sound " + text);
            // Text that is not a number cannot be an id, so the table is not consulted.
            return;
        }
        for (const auto& [field, kind] : IdFields) {
            if (!path.ends_with(fmt::format(".{}", field))) continue;
            const EntityType found = EntitiesDataManager::GetEntityType(node.As<int>());
            // An unknown id has the kind None, which differs from every kind a row can ask for.
            // Where the row itself says None, any known entity will do.
            Require(kind == None ? found != None : found == kind, node,
                    fmt::format("there is no {} {}", kind == None ? "entity" : EnumName(kind), text));
        }
    }

    // An empty string counts as a number here, which does no harm because Reference returns on
    // empty text first. Signs and decimal points make it false.
    static bool IsNumber(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

    std::vector<std::string> problems;
    // Maps the unique id of a pool to the name of the first template that used it.
    std::map<std::string, std::string> poolOwners;
};

using ContentTest = EngineTest;

TEST_F(ContentTest, AllShippedContentLoadsAndRefersOnlyToWhatExists) {
    // On failure the matcher prints the list, so the messages show what to mend.
    EXPECT_THAT(ContentCheck::Problems(), IsEmpty());
}

TEST_F(ContentTest, TheCheckFindsEachKindOfMistake) {
    const struct {
        const char* folder;
        const char* yaml;
        const char* problem;
    } cases[] = {
        {"Data/Entities/Resource", "25: {Name: More gold}", "the id 25 is taken"},
        {"Data/Entities/Card", "90001: {SpellsList: {Spells: [25]}}", "there is no Spell 25"},
        {"Data/Entities/Card", "90001: {Cost: {90002: 5}}", "there is no Resource 90002"},
        {"Data/Entities/Card", "90001: {Sprite: Nowhere}", "Nowhere"},
        {"Data/Entities/Card", "90001: {PrefabData: '@Nowhere'}", "Nowhere"},
        {"Templates", "IDComponent: {ID: 90002}", "there is no entity 90002"},
        {"Templates", "Chime: {hitSound: Nowhere}", "there is no sound Nowhere"},
        {"Scenes", "/Child: {from: Nowhere}", "Nowhere"},
    };
    for (const auto& c : cases) {
        // Starts each case afresh, then hides the shipped folders, so that Gold and the planted
        // mistake are the content under test. Gold gives id 25 a kind: one case takes the id
        // again, another uses it where a Spell is wanted.
        Restart();
        for (const char* shipped : {"Data/Entities", "Templates", "Scenes"}) Assets::Hide(shipped);
        Assets::Provide("Data/Entities/Resource/Gold.yaml", "25: {Name: Gold}");
        Assets::Provide(fmt::format("{}/Mistake.yaml", c.folder), c.yaml);
        // One mistake may cause further messages, so the expected text need only appear in one of
        // them.
        EXPECT_THAT(ContentCheck::Problems(), Contains(HasSubstr(c.problem))) << c.yaml;
    }
}

}  // namespace
}  // namespace brimhold
