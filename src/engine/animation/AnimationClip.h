#pragma once

#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace engine {

/// One movement of a skeleton. Moments in it are phases: 0 is its beginning and 1 its end, whatever its length.
struct AnimationClip {
    struct Cue {
        std::string name;
        float phase = 0;
    };

    std::string name;
    float seconds = 1;
    bool loops = false;
    /// In order of phase.
    std::vector<Cue> events;
    /// For each bone, two or more evenly spaced poses baked from its keys; none for a bone that the clip leaves alone.
    std::vector<std::vector<BonePose>> tracks;

    /// The pose of `bone` at `phase`, or `beneath` when the clip leaves that bone alone.
    BonePose Sample(size_t bone, float phase, const BonePose& beneath) const;
};

}  // namespace engine
