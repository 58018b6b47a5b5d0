#pragma once

#include <array>

#include "engine/platform/Pixels.h"

namespace engine {

/// The picture that the world is drawn into, with depth and stencil, at a size and a number of samples of its own.
class WorldTarget {
public:
    WorldTarget(PixelSize size, int samples);
    ~WorldTarget();
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;

    bool Is(PixelSize wantedSize, int wantedSamples) const { return size == wantedSize && samples == wantedSamples; }

    void Bind() const;
    /// Stretches the picture over the screen, which it leaves bound.
    void Present() const;

private:
    PixelSize size;
    int samples;
    /// The second is where samples are averaged, since a blit cannot both average and stretch.
    std::array<unsigned, 2> framebuffers{};
    std::array<unsigned, 3> renderbuffers{};
};

}  // namespace engine
