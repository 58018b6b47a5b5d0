#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimhold {

/// What an author or a tester can choose from. Each list begins with an empty choice, which stands for "none".
class ZorvikDataHelper {
public:
    static constexpr std::string_view ENTITIES_PATH = "Data/Entities/";

    template <class Value>
    struct Choice {
        std::string label;
        Value value{};

        bool operator==(const Choice&) const = default;
    };
    /// Entity ids, labelled like "Gold[25]".
    using Choices = std::vector<Choice<int>>;

    /// The entities of one sub-folder, in load order.
    static Choices GetFilteredTypeList(std::string_view pathLastFolder);

    static Choices GetAllAbilities() { return GetFilteredTypeList("Ability"); }
    static Choices GetAllBuildings() { return GetFilteredTypeList("Building"); }
    static Choices GetAllCards() { return GetFilteredTypeList("Card"); }
    static Choices GetAllCharacteristics() { return GetFilteredTypeList("Characteristic"); }
    static Choices GetAllClasses() { return GetFilteredTypeList("PersonageClass"); }
    static Choices GetAllDefensiveTypes() { return GetFilteredTypeList("DefensiveBuildingType"); }
    static Choices GetAllDropContainers() { return GetFilteredTypeList("DropContainer"); }
    static Choices GetAllDropLoots() { return GetFilteredTypeList("DropLoot"); }
    static Choices GetAllDungeons() { return GetFilteredTypeList("Dungeon"); }
    static Choices GetAllEnemies() { return GetFilteredTypeList("Enemy"); }
    static Choices GetAllEquipments() { return GetFilteredTypeList("Equipment"); }
    static Choices GetAllEvents() { return GetFilteredTypeList("Event"); }
    static Choices GetAllQuests() { return GetFilteredTypeList("Quest"); }
    static Choices GetAllResources() { return GetFilteredTypeList("Resource"); }
    static Choices GetAllSpells() { return GetFilteredTypeList("Spell"); }
    static Choices GetAllTestSaves() { return GetFilteredTypeList("Save"); }
    static Choices GetAllTiles() { return GetFilteredTypeList("Tile"); }
    static Choices PlayerUnits() { return GetFilteredTypeList("PlayerUnit"); }

    // Each of the joined lists keeps its empty choice.
    static Choices GetEquipmentsAndResources();
    static Choices GetItemsForShop();

    /// For a field that must name a resource, in a `Cost` or a `ResourceObjectData`: plain names, and no empty choice.
    static Choices GetResourceChoices();

    static std::vector<Choice<std::string>> GetSounds();
};

}  // namespace brimhold
