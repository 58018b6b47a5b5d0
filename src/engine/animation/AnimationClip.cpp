/*
 * Samples a baked track by blending the two poses around a phase.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

BonePose AnimationClip::Sample(size_t bone, float phase, const BonePose& beneath) const {
    const std::vector<BonePose>& track = tracks[bone];
    if (track.empty()) return beneath;
    const float along = phase * static_cast<float>(track.size() - 1);
    // The cap keeps frame + 1 inside the track: with 61 poses, phase 1 gives along 60, frame 59
    // and a blend of 1.
    const size_t frame = std::min(static_cast<size_t>(along), track.size() - 2);
    return track[frame].Towards(track[frame + 1], along - static_cast<float>(frame));
}

}  // namespace engine
