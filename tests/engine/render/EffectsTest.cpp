/*
 * Steps particle emitters and trails through game time and checks how many particles or points are
 * alive. Counts follow from rate, burst and lifetime, so the tests depend on how far RunFor and
 * Step have advanced the clock. One test also compares the shared random generator with a copy
 * taken beforehand.
 */
#include "engine/base/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Trail.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Effects = EngineTest;

TEST_F(Effects, ARoundIsABurstAndAStreamThatThenDiesOut) {
    const auto emitter =
        Spawn("ParticleEmitter: {delay: 0.5, burst: 5, rate: 20, duration: 1, lifetime: 2}")->Get<ParticleEmitter>();
    RunFor(0.4f);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    RunFor(1.5f);
    // At 1.9 seconds emission has run from 0.5 to 1.5, giving 5 + 20 particles, and none has
    // reached its lifetime of 2. The last ones die at about 3.5, before the next check at 3.9.
    EXPECT_NEAR(emitter->ParticleCount(), 25, 1);
    EXPECT_FALSE(emitter->IsEmitting());
    RunFor(2);
    EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(Effects, EveryPlayOfABurstAddsToThoseInTheAirWithoutTouchingTheGamesChance) {
    RandomGenerator untouched = Random::Generator();
    const auto emitter = Spawn("ParticleEmitter: {burst: 4, playOnEnable: false}")->Get<ParticleEmitter>();
    // The count is read before Play, so the first pass sees none and the later ones see the bursts
    // of the passes before.
    for (const int expected : {0, 4, 8}) {
        Step();
        EXPECT_EQ(emitter->ParticleCount(), expected);
        emitter->Play();
    }
    // The two generators agree only if the emitter drew nothing from the shared one.
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

TEST_F(Effects, StoppingClearsOrLetsLiveOutWithOrWithoutTheChildren) {
    const auto effect = Spawn("{ParticleEmitter: &smoke {rate: 60, loop: true}, /Child: {ParticleEmitter: *smoke}}");
    const auto emitters = effect->GetAllInChildren<ParticleEmitter>();
    RunFor(1.5f);

    // Passing false leaves the child emitting; the later Stop omits the argument and reaches the
    // child too.
    emitters[0]->Stop(ParticleStop::LiveOut, false);
    EXPECT_GT(emitters[0]->ParticleCount(), 0);
    RunFor(1);
    EXPECT_EQ(emitters[0]->ParticleCount(), 0);
    EXPECT_GT(emitters[1]->ParticleCount(), 0);

    emitters[0]->Stop(ParticleStop::Clear);
    EXPECT_EQ(emitters[1]->ParticleCount(), 0);
    EXPECT_FALSE(emitters[1]->IsEmitting());
}

TEST_F(Effects, ATrailAgesOnGameTimeAndAPooledEffectComesBackClean) {
    const auto effect = Spawn("{Trail: {lifetime: 0.5}, ParticleEmitter: {burst: 3, lifetime: 9}}");
    const auto trail = effect->Get<Trail>();
    for (int frame = 0; frame < 60; ++frame) {
        effect->transform->Translate(Axis::Forward);
        Step();
    }
    // At scale 0 the frames go on but the trail stops ageing, so it keeps the points of its last
    // half second.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(trail->PointCount(), 30, 1);

    // Switching off must drop the old points and particles. With a lifetime of 9, leftovers would
    // make the count 6 instead of 3.
    effect->SetActive(false);
    effect->SetActive(true);
    Step();
    EXPECT_EQ(trail->PointCount(), 1);
    EXPECT_EQ(effect->Get<ParticleEmitter>()->ParticleCount(), 3);
}

}  // namespace
}  // namespace engine
