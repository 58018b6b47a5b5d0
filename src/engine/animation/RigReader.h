#pragma once

#include "engine/animation/Rig.h"
#include "engine/content/ContentNode.h"

namespace engine {

/// Builds a rig from its file: resolves every name to an index and bakes the clips. Fails with a `ContentError`.
Rig ReadRig(const ContentNode& file);

}  // namespace engine
