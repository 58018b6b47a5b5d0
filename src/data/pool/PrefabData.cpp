/*
 * Reads the content node straight into the template reference, so the record is written as a bare
 * value without field names.
 */
#include "data/pool/PrefabData.h"

#include "data/entities/ICopyMod.h"

namespace brimhold {

static_assert(ICopyMod<PrefabData>);

ENGINE_REGISTER(PrefabData)

void PrefabData::ReadContent(const ContentNode& node) {
    node.ReadInto(PrefabComponent);
}

}  // namespace brimhold
