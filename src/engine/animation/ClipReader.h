#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/content/ContentNode.h"

namespace engine {

/// Reads one entry of a rig's `clips` and bakes its keys into evenly spaced poses, so that playing it needs neither a
/// search nor trigonometry.
AnimationClip ReadClip(const ContentNode& entry, const Skeleton& skeleton);

}  // namespace engine
