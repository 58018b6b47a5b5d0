/*
 * Holds one shared set of quality settings, which callers change in place.
 */
#include "engine/render/RenderQuality.h"

#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<RenderQuality> quality;

}  // namespace

RenderQuality& RenderQuality::Current() {
    return *quality;
}

}  // namespace engine
