/*
 * Examines the sound files that come with the game: names the code relies on must exist, effects
 * must be short and begin and end near silence, and tunes must be long and join end to start.
 * Whether a sound is an effect or a tune is decided by its name.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Waveform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ShippedSounds = EngineTest;

// Returns both channels interleaved, left before right, as 16-bit values.
std::vector<std::int16_t> SamplesOf(const std::string& name) {
    return Waveform(AudioClip::Find(name).ReadFile()).Stereo();
}

TEST_F(ShippedSounds, EverySoundThatCodeNamesExists) {
    EXPECT_THAT(AudioClip::AllNames(),
                testing::IsSupersetOf({"StartGame",    "Victory",   "Defeat",    "Barrack1Cast",  "Barrack2Cast",
                                       "Barrack3Cast", "Hit",       "HitBandit", "SwordHit",      "BowPrep",
                                       "BowFire",      "Poof2",     "Pop2",      "DropItem",      "PickUpRes4",
                                       "PressButton",  "Equip",     "Dequip",    "InventoryOpen", "InventoryClose",
                                       "SettingsOp",   "SettingsCl"}));
}

TEST_F(ShippedSounds, EffectsAreShortAndNeitherStartNorEndWithAClick) {
    for (const std::string& name : AudioClip::AllNames()) {
        // Names containing "Music" are tunes, which may be long and needn't be silent at their
        // ends.
        if (name.find("Music") != name.npos) continue;
        const auto samples = SamplesOf(name);
        EXPECT_LT(AudioClip::Find(name).Length(), 4) << name;
        // Adds the sizes of the first left and the last right value; under 10 of a possible 32767
        // can't be heard as a click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10) << name;
    }
}

TEST_F(ShippedSounds, TunesAreLongAndLoopWithoutASeam) {
    for (const std::string name : {"BrimholdMenuMusic", "BrimholdMusicFirstHalf"}) {
        const auto samples = SamplesOf(name);
        EXPECT_GE(AudioClip::Find(name).Length(), 30) << name;
        // Index 1 is the first right value and the last element is the final right one, so the
        // same channel is compared across the seam.
        EXPECT_NEAR(samples[1], samples.back(), 400) << name;
    }
}

}  // namespace
}  // namespace engine
