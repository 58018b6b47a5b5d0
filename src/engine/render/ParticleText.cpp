/*
 * Paints a word in place of the emitter's sprite, leaving birth, flight and placing to
 * `ParticleEmitter`.
 */
#include "engine/render/ParticleText.h"

#include "engine/render/paint/Painter.h"

namespace engine {

ENGINE_REGISTER(ParticleText)

namespace {

constexpr float RimWidth = 0.13f;
constexpr float RimDrop = 0.07f;

}  // namespace

// Words already in the air change as well, since particles keep no text or colour of their own.
void ParticleText::SetText(std::string newText, Color letters, Color rim) {
    text = std::move(newText);
    color = letters;
    outlineColor = rim;
}

void ParticleText::PaintParticle(Painter& painter, const Mat4& plane, float pixelsPerUnit, Color tint) {
    lettering.Paint(painter, text, {0.5f, 0.5f}, plane, pixelsPerUnit, {tint, outlineColor, RimWidth, RimDrop});
}

}  // namespace engine
