#pragma once

#include <string>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldLettering.h"

namespace engine {

/// An emitter whose particles are a word; their size is its font size in world units.
class ParticleText : public ParticleEmitter {
public:
    std::string text;
    Color outlineColor{0.1f, 0.11f, 0.2f, 1};

    void SetText(std::string newText, Color letters, Color rim);

private:
    void PaintParticle(Painter& painter, const Mat4& plane, float pixelsPerUnit, Color tint) override;

    WorldLettering lettering;

    ENGINE_COMPONENT(ParticleText, ParticleEmitter, (text, outlineColor))
};

}  // namespace engine
