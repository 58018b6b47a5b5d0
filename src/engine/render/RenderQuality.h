#pragma once

namespace engine {

/// What the game may trade for speed when drawing the world. The size of the picture starts from `Screen::Resolution`.
struct RenderQuality {
    /// Samples a pixel; 1 is no anti-aliasing. The device rounds it to what it has.
    int samples = 1;
    /// Multiplies the size that the world is drawn at.
    float renderScale = 1;
    /// How far from the middle of the view things cast shadows; 0 is no shadows.
    float shadowDistance = 25;

    /// The settings in force, to read and to write.
    static RenderQuality& Current();
};

}  // namespace engine
