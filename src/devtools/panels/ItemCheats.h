#pragma once

namespace brimhold {

/// How the test panels give and take. Analytics hears nothing of it; everyone else hears it like any change.
class ItemCheats {
public:
    static constexpr int MostEquipmentAtOnce = 100'000;

    /// A resource or equipment; any other id is ignored.
    static void Add(int id, int count);
    /// Resources only.
    static void Take(int id, int count);
};

}  // namespace brimhold
