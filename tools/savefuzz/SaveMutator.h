#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Prelude.h"

namespace brimhold {

/// Spoils a sound save file in a few places. Mostly the file stays readable and what its records say turns hostile:
/// wrong types, extreme numbers, ids of other things, members missing or doubled. Sometimes the bytes themselves go.
class SaveMutator {
public:
    SaveMutator(std::string_view soundSave, std::uint64_t seed);

    const std::string& Text() const { return text; }
    /// What was done, for whoever has to find the cause of a failure.
    const std::vector<std::string>& Changes() const { return changes; }

private:
    using Json = nlohmann::ordered_json;

    void SpoilRecord(const std::string& key, std::string& record);
    void SpoilNode(Json& node);
    void SpoilContainer(Json& container);
    void SpoilBytes(std::string& bytes);
    Json HostileValue();
    Json HostileNumber();

    template <class List>
    const auto& Pick(const List& list) {
        return list[random.Range(0, CountOf(list))];
    }

    RandomGenerator random;
    /// The values of the sound save. In another place each is a plausible lie, such as a card's id for an item's.
    std::vector<Json> numbers;
    std::vector<Json> names;
    std::string text;
    std::vector<std::string> changes;
};

}  // namespace brimhold
