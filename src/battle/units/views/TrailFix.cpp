/*
 * Clears the trail 0.01 seconds after enabling, which leaves time to place the object first.
 */
#include "battle/units/views/TrailFix.h"

#include "engine/render/Trail.h"

namespace brimhold {
namespace {

constexpr float ClearDelay = 0.01f;

}  // namespace

ENGINE_REGISTER(TrailFix)

void TrailFix::OnEnable() {
    CallAfter(ClearDelay, [this] { trailRenderer->Clear(); });
}

}  // namespace brimhold
