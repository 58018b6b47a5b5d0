/*
 * Answers questions about the design data on the command line: a free entity id, a free record
 * number, or the names in one of many lists. `Run` starts an engine, builds a table from list
 * names to printing functions and hands both table and commands to the parser. The work is done in
 * the commands' callbacks, which run during the parse. Exceptions that leave `Run` end in `main`
 * as a message and exit code 1.
 */
#include <functional>
#include <map>

#include <CLI/CLI.hpp>

#include "core/Prelude.h"
#include "data/authoring/ZorvikDataHelper.h"
#include "data/authoring/ZorvikDataIdGenerator.h"
#include "engine/Engine.h"

namespace brimhold {
namespace {

using Helper = ZorvikDataHelper;
using Lists = std::map<std::string, std::function<void()>>;

// Taking the list function as a template argument turns each one into a plain `void()`, whatever
// its own return type, so all fit into one map.
template <auto List>
void Print() {
    for (const auto& choice : List()) {
        // A choice without a label has no name to print.
        if (!choice.label.empty()) fmt::print("{}\n", choice.label);
    }
}

// The keys are also the words that `list` accepts, so a new entry here needs no change to the
// parser.
Lists AllLists() {
    return {
        {"abilities", Print<Helper::GetAllAbilities>},
        {"buildings", Print<Helper::GetAllBuildings>},
        {"cards", Print<Helper::GetAllCards>},
        {"characteristics", Print<Helper::GetAllCharacteristics>},
        {"classes", Print<Helper::GetAllClasses>},
        {"defensive-types", Print<Helper::GetAllDefensiveTypes>},
        {"drop-containers", Print<Helper::GetAllDropContainers>},
        {"drops", Print<Helper::GetAllDropLoots>},
        {"dungeons", Print<Helper::GetAllDungeons>},
        {"enemies", Print<Helper::GetAllEnemies>},
        {"equipment", Print<Helper::GetAllEquipments>},
        {"equipment-and-resources", Print<Helper::GetEquipmentsAndResources>},
        {"events", Print<Helper::GetAllEvents>},
        {"player-units", Print<Helper::PlayerUnits>},
        {"quests", Print<Helper::GetAllQuests>},
        {"resources", Print<Helper::GetAllResources>},
        {"shop-items", Print<Helper::GetItemsForShop>},
        {"sounds", Print<Helper::GetSounds>},
        {"spells", Print<Helper::GetAllSpells>},
        {"test-saves", Print<Helper::GetAllTestSaves>},
        {"tiles", Print<Helper::GetAllTiles>},
    };
}

int Run(int argumentCount, char** arguments) {
    // Entities refer to templates, which live in an engine.
    const Engine run(EngineSettings{});
    // The parser keeps a pointer to this map and its callback refers to both locals, so they are
    // declared before it and outlive it.
    const Lists lists = AllLists();
    std::string listName;

    CLI::App parser("Answers an author's questions about Brimhold's design data.", "datatool");
    parser.require_subcommand(1);
    parser.add_subcommand("next-entity-id", "Prints a free id for an entity")->callback([] {
        fmt::print("{}\n", ZorvikDataIdGenerator::GetNextEntityId());
    });
    parser.add_subcommand("next-record-id", "Prints a free number for a record type")->callback([] {
        fmt::print("{}\n", ZorvikDataIdGenerator::GetNextComponentId());
    });
    // The parser fills `listName` and checks it against the map before the callback runs, so `at`
    // finds its entry. For `list enemies` it calls the printer stored under "enemies".
    parser.add_subcommand("list", "Prints what a field of one kind can name")
        ->callback([&] { lists.at(listName)(); })
        ->add_option("KIND", listName)
        ->required()
        ->check(CLI::IsMember(&lists));
    // Returns from `Run` with the parser's own exit code when the arguments are wrong or help was
    // asked for.
    CLI11_PARSE(parser, argumentCount, arguments);
    return 0;
}

}  // namespace
}  // namespace brimhold

int main(int argumentCount, char** arguments) try {
    return brimhold::Run(argumentCount, arguments);
} catch (const std::exception& failure) {
    // Goes to the error stream, so that the standard output carries answers alone.
    fmt::print(stderr, "datatool: {}\n", failure.what());
    return 1;
}
