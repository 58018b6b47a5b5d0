/*
 * Checks the way from a written sound description to finished samples: notes are parsed from a
 * staff, waves are synthesized, and tracks and layers are mixed. The lower stages are tested
 * directly, the rest through one helper that runs the whole chain. Expected values follow from
 * arithmetic on tempo, frequency and loudness, not from stored recordings.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "soundbaker/Mixdown.h"
#include "soundbaker/SoundReader.h"
#include "soundbaker/Staff.h"
#include "soundbaker/Synthesizer.h"

namespace soundbaker {
namespace {

using namespace testing;

// Runs reading and mixing together with a single known instrument, so an error from any stage
// reaches the caller. The release of half a second matters for the loop test.
Samples Bake(const std::string& yaml) {
    std::istringstream instruments("Organ: [{wave: Sine, release: 0.5}]"), sound(yaml);
    return MixDown(ReadSound(sound, ReadInstruments(instruments))).front();
}

// Gives the largest distance from zero on either side. The samples must not be empty, because the
// minimum and maximum of nothing are undefined.
float Peak(std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(SoundBaker, SignsShareTheirBarAndHoldsCrossBarLines) {
    Staff staff;
    // Each bar has four signs, so a sign lasts 0.25 bars. The hold after the rest extends nothing,
    // while the one opening the second bar lengthens both notes begun at 0.75 to 0.5. A small x is
    // a beat at half strength.
    staff.Append("A4 . - A#3+Bb5 | - x X .");
    const auto note = [](float hertz, float start, float length, float strength) {
        return FieldsAre(FloatNear(hertz, 0.01f), start, length, strength);
    };
    EXPECT_THAT(staff.Notes(),
                ElementsAre(note(440, 0, 0.25f, 1), note(233.08f, 0.75f, 0.5f, 1), note(932.33f, 0.75f, 0.5f, 1),
                            note(1, 1.25f, 0.25f, 0.5f), note(1, 1.5f, 0.25f, 1)));
    EXPECT_EQ(staff.Bars(), 2);
}

TEST(SoundBaker, EveryPitchedWaveIsInTune) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::String}) {
        const Samples samples = Synthesize({{.wave = wave, .lowpass = {300}}}, 440, 1.1f);
        int periods = 0;
        // Counts the upward crossings of zero, one per period, over exactly one second, so the
        // count is the frequency. The start is skipped, and the extra 0.1 seconds leave room for
        // that.
        for (size_t i = 2000; i < 2000 + SampleRate; ++i) periods += samples[i] <= 0 && samples[i + 1] > 0;
        EXPECT_NEAR(periods, 440, 1) << static_cast<int>(wave);
    }
}

TEST(SoundBaker, ALoopIsAsLongAsItsBarsAndRingsOnOverItsBeginning) {
    // At tempo 240 a bar of four beats lasts 1 second, so two bars make 2 seconds.
    const Samples loop = Bake("{loop: true, tempo: 240, tracks: [{instrument: Organ, notes: . | . A2}]}");
    ASSERT_EQ(loop.size(), 2u * SampleRate);
    // Nothing is written at the start, so sound as loud as the peak there can only be the last
    // note ringing over from the end.
    EXPECT_NEAR(Peak(std::span(loop).first(500)), Peak(loop), 0.01f);
    EXPECT_NEAR(loop.front(), loop.back(), 0.005f);
}

TEST(SoundBaker, ASoundIsAsLoudAsAskedUnlessThatWouldClip) {
    // -20 decibels is an effective level of 0.1, and a sine peaks at √2 times that, 0.1414,
    // whatever the layer's gain. At 0 decibels the peak would pass 1, so it is held at 0.7.
    EXPECT_NEAR(Peak(Bake("{loudness: -20, layers: [{pitch: 400, gain: 9}]}")), 0.1414f, 0.002f);
    EXPECT_NEAR(Peak(Bake("{loudness: 0, layers: [{pitch: 400}]}")), 0.7f, 0.001f);
}

TEST(SoundBaker, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"layers:\n- {pich: 3}", "line 2, column 4: unknown field pich"},
        {"layers: [{pitch: [100, 0]}]", "above 0"},
        {"layers: [{length: -1}]", "above 0"},
        {"tracks: [{instrument: Tuba, notes: C4}]", "Tuba"},
        {"tracks: [{instrument: Organ, notes: H4}]", "\"H4\" is not a note"},
        {"tracks: [{instrument: Organ, play: [Verse*2]}]", "Verse"},
        {"{loop: true, tracks: [{instrument: Organ, notes: C4}, {instrument: Organ, play: [Rest*3]}]}",
         "3 bars in a loop of 1"},
        {"reverb: 1", "nothing can be heard"}};
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { Bake(yaml); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << yaml;
}

}  // namespace
}  // namespace soundbaker
