/*
 * Keeps the enabled visuals in one list; a span from AllShown may go stale once OnEnable or
 * OnDisable changes it.
 */
#include "engine/render/Visual.h"

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<std::vector<Visual*>> shown;

}  // namespace

std::span<Visual* const> Visual::AllShown() {
    return *shown;
}

void Visual::OnEnable() {
    shown->push_back(this);
}

void Visual::OnDisable() {
    RemoveFirst(*shown, this);
}

}  // namespace engine
