/*
 * Runs an emitter's rounds and draws its particles as models or as flat sprites. `Begin` only
 * resets the round; `OnLateUpdate` then ages the particles, removes the expired ones and lets
 * `Emit` call `Spawn`. Drawing changes no particle: `AppearanceOf` rebuilds its look from age,
 * seed and origin, either in `Submit` for models or in `Paint` for sprites.
 */
#include "engine/render/ParticleEmitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/render/Gradient.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_REGISTER(ParticleEmitter)
ENGINE_OPERATIONS(ParticleEmitter, Play)

namespace {

constexpr size_t MostParticles = 400;

/// Apart from the game's generator, so that adding an effect never changes a battle.
PerRun<RandomGenerator> chance;

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

}  // namespace

// The look of one particle at its present age, worked out anew for each drawing and never stored.
struct ParticleEmitter::Appearance {
    ParticleMotion::State state;
    Quat emitterRotation;
    float size;
    float degrees;
    /// What a model tumbles around.
    Vec3 axis;
    Color color;
};

void ParticleEmitter::Play(bool withChildren) {
    if (!withChildren) return Begin();
    for (const Ref<ParticleEmitter>& emitter : object->GetAllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop(ParticleStop mode, bool withChildren) {
    if (withChildren) {
        for (const Ref<ParticleEmitter>& emitter : object->GetAllInChildren<ParticleEmitter>())
            emitter->Stop(mode, false);
        return;
    }
    emitting = false;
    if (mode == ParticleStop::Clear) particles.clear();
}

// Nothing is born until late in the frame, because a pooled effect is played first and put in its place afterwards.
void ParticleEmitter::Begin() {
    if (emitting || !IsLive()) return;
    emitting = burstDue = true;
    roundTime = -delay;
    owedParticles = 0;
    // Forgets where the last run ended, or the jump from there would count as way travelled and
    // smear the first births along it.
    lastPosition.reset();
}

void ParticleEmitter::OnEnable() {
    FlatVisual::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    FlatVisual::OnDisable();
    Stop(ParticleStop::Clear, false);
}

void ParticleEmitter::OnLateUpdate() {
    if (!emitting && particles.empty()) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Ageing comes before emitting, because new particles are born with their share of this frame
    // already in their age.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;

    const Vec3 position = transform->Position();
    Emit(seconds, position - lastPosition.value_or(position));
    lastPosition = position;
}

void ParticleEmitter::Emit(float seconds, Vec3 travelled) {
    roundTime += seconds;
    if (roundTime < 0) return;
    if (std::exchange(burstDue, false))
        for (int count = 0; count < burst; ++count) Spawn(0, Vec3(0));

    // A stream is spread over the frame's time and way, or a fast projectile would leave it in clumps.
    for (owedParticles += rate * seconds; owedParticles >= 1 && seconds > 0; --owedParticles) {
        // With a rate of 30 and a frame of 0.1 seconds, 3 are owed: they are born 0.067, 0.033 and
        // 0 seconds old, and set back by two thirds, one third and none of the way. A remainder
        // below 1 waits for the next frame. Without time passing none are born, which also keeps
        // `age / seconds` defined.
        const float age = (owedParticles - 1) / rate;
        Spawn(age, -travelled * (age / seconds));
    }

    if (!loop) {
        // With no rate, a single round ends right after its burst, whatever its duration.
        emitting = rate > 0 && roundTime < duration;
    } else if (roundTime >= duration) {
        // The next round's burst comes with the next frame, and the delay is not repeated.
        roundTime = 0;
        burstDue = true;
    }
}

void ParticleEmitter::Spawn(float age, Vec3 shift) {
    // At the limit a birth is dropped, yet `Emit` still counts it as paid, so no backlog pours out
    // later.
    if (particles.size() >= MostParticles) return;
    particles.push_back({age, lifetime.Pick(*chance), chance->Next(), transform->WorldMatrix()});
    particles.back().origin[3] += Vec4(shift, 0);
}

ParticleEmitter::Appearance ParticleEmitter::AppearanceOf(const Particle& particle) const {
    // The same seed gives the same draws at each drawing, so a particle keeps its character. The
    // order of draws matters: the fields below are initialised from top to bottom, and a draw
    // added in between changes all that follow.
    RandomGenerator random(particle.seed);
    const Mat4 origin = follow ? transform->WorldMatrix() : particle.origin;
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float startDegrees = angle.Pick(random);
    return {.state = motion.At(particle.age, origin, random),
            .emitterRotation = LookRotation(origin[2], origin[1]),
            .size = size.Pick(random) * GradientAt(sizes, life) * Length(origin[0]),
            .degrees = startDegrees + spin.Pick(random) * particle.age,
            .axis = random.OnUnitSphere(),
            .color = GradientAt(colors, life)};
}

void ParticleEmitter::Submit(DrawList& list) {
    if (particles.empty()) return;
    if (!model) return FlatVisual::Submit(list);

    for (const Particle& particle : particles) {
        const Appearance look = AppearanceOf(particle);
        // Facing the camera means nothing for a solid model, so that setting makes it tumble
        // around its own random axis instead. Otherwise it turns about the emitter's upright axis.
        const Quat rotation = facing == Facing::Camera ? AngleAxis(look.degrees, look.axis)
                                                       : look.emitterRotation * FromYaw(look.degrees);
        const Mat4 matrix = Placement(look.state.position, rotation, Vec3(look.size));
        const ModelLook coat{.material = {.glow = glow}, .tint = color * look.color, .castsShadow = false};
        for (const Model::Limb& limb : model.Get().limbs) list.limbs.push_back({&limb, matrix, coat});
    }
}

Mat4 ParticleEmitter::PlaneOf(const Appearance& look, const View& view) const {
    const Quat plane = PlaneRotation(look.emitterRotation, view);
    float clockwise = look.degrees;
    Vec3 scale(look.size);
    if (stretch > 0) {
        // The velocity as seen in the plane, where y is the sprite's top. Flight along +x gives 90
        // degrees clockwise, and this replaces the particle's own angle and spin.
        const Vec3 heading = glm::conjugate(plane) * look.state.velocity;
        clockwise = std::atan2(heading.x, heading.y) * RadiansToDegrees;
        scale.y *= stretch;
    }
    return Placement(look.state.position, plane * AngleAxis(-clockwise, Axis::Forward), scale);
}

void ParticleEmitter::Paint(Painter& painter, const View& view, Color tint) {
    // One estimate serves all particles, taken at the emitter's place and for the greatest size.
    const float pixelsPerUnit = view.PixelsPerUnit(transform->Position()) * size.greatest;
    for (const Particle& particle : particles) {
        const Appearance look = AppearanceOf(particle);
        PaintParticle(painter, PlaneOf(look, view), pixelsPerUnit, tint * look.color);
    }
}

void ParticleEmitter::PaintParticle(Painter& painter, const Mat4& plane, float pixelsPerUnit, Color tint) {
    // The width is always one unit and the height follows the sprite: 200 by 100 gives a half
    // height of 0.25. Without a sprite it is a square.
    const Vec2 half(0.5f, sprite ? 0.5f * sprite.Size().y / sprite.Size().x : 0.5f);
    painter.SetBlend(additive ? Painter::Blend::Additive : Painter::Blend::Normal);
    painter.SetTransform(plane, pixelsPerUnit);
    painter.Draw(sprite, {-half, half}, tint);
}

}  // namespace engine
