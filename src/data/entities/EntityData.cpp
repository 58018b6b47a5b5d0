/*
 * Finds a record by a type given at run time, and builds the label of id and name.
 */
#include "data/entities/EntityData.h"

namespace brimhold {

const AnyRecord* EntityData::GetComponent(const std::type_info& type) const {
    for (const AnyRecord& record : Components) {
        // An empty record is skipped before its type is read.
        if (record && *record.Type()->id == type) return &record;
    }
    return nullptr;
}

std::string EntityData::ItemName() const {
    return fmt::format("{}:{}", Id, ItemNameShort);
}

}  // namespace brimhold
