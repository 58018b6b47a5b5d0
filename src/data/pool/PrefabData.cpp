#include "data/pool/PrefabData.h"

namespace brimhold {

ENGINE_REGISTER(PrefabData)

void PrefabData::ReadContent(const ContentNode& node) {
    node.ReadInto(PrefabComponent);
}

}  // namespace brimhold
