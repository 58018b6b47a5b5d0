#pragma once

#include <vector>

namespace brimhold {

/// Gives a record type a number, for tools that cannot go by its name. It stands among the type's members:
/// `static inline const ComponentIdAttribute Number{1001};`
class ComponentIdAttribute {
public:
    explicit ComponentIdAttribute(int componentId);
    ~ComponentIdAttribute();
    ComponentIdAttribute(const ComponentIdAttribute&) = delete;
    ComponentIdAttribute& operator=(const ComponentIdAttribute&) = delete;

    const int ComponentId;

    static const std::vector<int>& TakenIds();
};

}  // namespace brimhold
