#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// Something that happened and that a quest may count. A quest holds one as the pattern of what it is waiting for.
struct QuestEvents {
    /// As a pattern's `SecondName`: any member of the group.
    static constexpr std::string_view AnyMember = "0";

    /// The group, such as "Enemy" or "Stock".
    std::string FirstName;
    /// The member of the group, usually an entity id.
    std::string SecondName;
    /// One particular target in a scene, or empty.
    std::string UniqueName;
    /// What happened, such as "Kill".
    std::string EventName;

    /// The id that a second name spells; 0 for any other text.
    static int IdOf(std::string_view secondName);

    // What a quest's author can choose from. An unknown group has no members and no events.
    static std::vector<std::string> GetFirstNames();
    static std::vector<std::string> GetSecondNames(std::string_view firstName);
    static std::vector<std::string> GetEvents(std::string_view firstName);

    ENGINE_RECORD(QuestEvents, (FirstName, SecondName, UniqueName, EventName))
};

}  // namespace brimhold
