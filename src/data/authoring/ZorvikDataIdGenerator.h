#pragma once

namespace brimhold {

/// Hands authors the id after the highest one in use from 1000 to `ID_RANGE`. Ids outside that range do not count.
class ZorvikDataIdGenerator {
public:
    static constexpr int ID_RANGE = 2000;

    /// For a record type; see `ComponentIdAttribute`.
    static int GetNextComponentId();
    static int GetNextEntityId();
};

}  // namespace brimhold
