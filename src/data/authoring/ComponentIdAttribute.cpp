#include "data/authoring/ComponentIdAttribute.h"

#include "engine/base/Lists.h"

namespace brimhold {
namespace {

/// Filled before `main` starts, so it cannot wait for a run.
std::vector<int>& Taken() {
    static std::vector<int> ids;
    return ids;
}

}  // namespace

ComponentIdAttribute::ComponentIdAttribute(int componentId) : ComponentId(componentId) {
    Taken().push_back(componentId);
}

ComponentIdAttribute::~ComponentIdAttribute() {
    engine::RemoveFirst(Taken(), ComponentId);
}

const std::vector<int>& ComponentIdAttribute::TakenIds() {
    return Taken();
}

}  // namespace brimhold
