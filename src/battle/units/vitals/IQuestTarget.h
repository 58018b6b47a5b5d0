#pragma once

#include <string_view>

namespace brimhold {

/// Something in the world that a quest can count, such as a unit to kill.
class IQuestTarget {
public:
    /// How much of the named event this target has already given.
    virtual int GetEventValue(std::string_view eventName) const = 0;
    /// Whether it can still give any.
    virtual bool CanComplete(std::string_view eventName) const = 0;

protected:
    ~IQuestTarget() = default;
};

}  // namespace brimhold
