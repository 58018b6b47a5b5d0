#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/FlatVisual.h"
#include "engine/render/ParticleMotion.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/ModelAsset.h"

namespace engine {

enum class ParticleStop {
    /// Stops emitting and removes the particles.
    Clear,
    /// Stops emitting and lets the particles live out.
    LiveOut,
};
ENGINE_ENUM(ParticleStop, Clear, LiveOut)

/// Throws out sprites or small models; docs/art.md describes the fields. A particle is only a note of when and where it
/// was born, and the rest is worked out when it is drawn, so effects cost next to nothing while nobody looks.
class ParticleEmitter : public FlatVisual {
public:
    Sprite sprite;
    /// Shown in place of the sprite.
    ModelAsset model;
    bool additive = false;
    /// How far a model ignores the light, as sprites always do.
    float glow = 0;

    bool playOnEnable = true;
    float delay = 0;
    /// Particles at the start of each round.
    int burst = 0;
    /// Particles a second during a round.
    float rate = 0;
    /// Of a round.
    float duration = 1;
    bool loop = false;
    /// The particles move with the object rather than stay where they were born.
    bool follow = false;
    bool realTime = false;

    Spread lifetime{0.6f};
    ParticleMotion motion;
    Spread size{0.5f};
    /// Both run evenly over a particle's life; `sizes` multiplies `size`.
    std::vector<float> sizes{1};
    std::vector<Color> colors{{1, 1, 1, 1}};
    /// Degrees, and degrees a second.
    Spread angle{0};
    Spread spin{0};
    /// Above 0, a sprite points its top the way it flies and is this many times as long as it is wide.
    float stretch = 0;

    ParticleEmitter() { facing = Facing::Camera; }

    /// Starts from the beginning, unless it is emitting already or is not shown. Particles still in the air stay.
    void Play(bool withChildren = true);
    void Stop(ParticleStop mode = ParticleStop::LiveOut, bool withChildren = true);
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(DrawList& list) override;
    void Paint(Painter& painter, const View& view, Color tint) override;

protected:
    /// Paints one particle around the origin, one unit across.
    virtual void PaintParticle(Painter& painter, const Mat4& plane, float pixelsPerUnit, Color tint);

private:
    struct Particle {
        float age;
        float lifetime;
        uint32_t seed;
        /// The emitter's space at birth.
        Mat4 origin;
    };
    struct Appearance;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Emit(float seconds, Vec3 travelled);
    void Begin();
    void Spawn(float age, Vec3 shift);
    Appearance AppearanceOf(const Particle& particle) const;
    Mat4 PlaneOf(const Appearance& look, const View& view) const;

    std::vector<Particle> particles;
    bool emitting = false;
    /// Seconds into the round; negative during the delay.
    float roundTime = 0;
    bool burstDue = false;
    float owedParticles = 0;
    std::optional<Vec3> lastPosition;

    ENGINE_COMPONENT(ParticleEmitter, FlatVisual,
                     (sprite, model, additive, glow, playOnEnable, delay, burst, rate, duration, loop, follow, realTime,
                      lifetime, motion, size, sizes, colors, angle, spin, stretch))
};

}  // namespace engine
