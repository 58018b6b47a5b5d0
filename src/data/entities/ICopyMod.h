#pragma once

namespace brimhold {

/// A record that an authoring tool can have take over the asset references of another of its type.
template <class Record>
concept ICopyMod = requires(Record& record, const Record& componentData) {
    record.OnCopy(componentData);
};

}  // namespace brimhold
