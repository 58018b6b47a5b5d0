/*
 * Plays a one-second ramp whose loudness tells the playing position, so that volume, pitch,
 * looping and seeking can be read off the rendered sound. Play creates a source from the given
 * fields, and HeardAfter steps the game and renders the same stretch of time from the loopback
 * device. The loopback must be opened before anything can be heard; a test without it covers play
 * on a machine with no device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/TestSounds.h"

namespace engine {
namespace {

constexpr float Tolerance = 0.02f;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { AddRampSound("Ramp", 1); }

    // The fields follow the clip name in the same mapping, so an empty text leaves just a trailing
    // comma, which is valid there.
    Ref<AudioSource> Play(const std::string& fields = "") {
        const auto source = Spawn("AudioSource: {clip: Ramp, " + fields + "}")->Get<AudioSource>();
        source->Play();
        return source;
    }

    /// Runs the game and the device side by side. The ramp at full volume is then heard as its position in seconds.
    float HeardAfter(float seconds) {
        std::vector<float> mix;
        for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) {
            Step();
            mix = Audio::Device()->Render(RoundToInt(AudioDevice::LoopbackRate * FrameSeconds));
        }
        // Samples alternate between left and right, so the last two belong to the same moment.
        EXPECT_NEAR(mix.back(), mix.end()[-2], 0.001f) << "left and right differ";
        return mix.back() * 2;
    }
};

TEST_F(AudioSourceTest, IsHeardWithItsVolumePitchAndLoop) {
    // Heard is the position times the volume. A negative pitch starts from the end: 1 - 0.3 = 0.7.
    // With a loop at pitch -2, 0.6 seconds run back 1.2, once round and 0.2 further, to 0.8.
    // Without a loop, 1.2 seconds outlast the clip and leave silence.
    const struct {
        const char* fields;
        float seconds, heard;
    } cases[] = {{"", 0.5f, 0.5f},
                 {"volume: 0.5", 0.6f, 0.3f},
                 {"pitch: 2", 0.4f, 0.8f},
                 {"pitch: -1", 0.3f, 0.7f},
                 {"", 1.2f, 0},
                 {"loop: true", 1.3f, 0.3f},
                 {"loop: true, pitch: -2", 0.6f, 0.8f}};
    Audio::OpenLoopback();
    for (const auto& c : cases) {
        const Ref<AudioSource> source = Play(c.fields);
        EXPECT_NEAR(HeardAfter(c.seconds), c.heard, Tolerance) << c.fields;
        EXPECT_NEAR(source->PlayPosition() * source->volume, c.heard, 2 * Tolerance) << c.fields;
        DestroyNow(source->object);
        // Destroying the source must silence it, or its sound would leak into the next case.
        EXPECT_NEAR(HeardAfter(0.1f), 0, Tolerance) << c.fields;
    }
}

TEST_F(AudioSourceTest, SeeksPausesAndTurnsRoundWhilePlaying) {
    Audio::OpenLoopback();
    const Ref<AudioSource> source = Play();
    source->SetPlayPosition(0.5f);
    EXPECT_NEAR(HeardAfter(0.1f), 0.6f, Tolerance);
    source->Pause();
    EXPECT_NEAR(HeardAfter(1), 0, Tolerance);
    source->Resume();
    EXPECT_NEAR(HeardAfter(0.2f), 0.8f, Tolerance);
    source->pitch = -1;
    // Runs back from about 0.8 for 0.5 seconds. The tolerance is wider because the errors of the
    // earlier steps add up.
    EXPECT_NEAR(HeardAfter(0.5f), 0.3f, 3 * Tolerance);

    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(HeardAfter(0.1f), 0, Tolerance);
}

TEST_F(AudioSourceTest, TakesItsRealTimeWithoutADeviceAndWhileTheGameIsPaused) {
    Time::SetScale(0);
    const Ref<AudioSource> source = Play("pitch: 0.5");
    // At pitch 0.5 the one-second clip lasts 2 seconds, so it must still play at 1.95 and be over
    // at 2.05, although game time stands still.
    RunFor(1.95f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ACrowdNeverClipsAndALateComerGetsTheFirstFreeVoice) {
    Audio::OpenLoopback();
    // These sources take up all the voices, and at pitch 4 they end after 0.25 seconds. The one
    // started next has to wait for a voice.
    for (std::size_t i = 0; i < AudioDevice::MostVoices; ++i) Play("pitch: 4");
    Play();
    // Halving undoes the doubling in HeardAfter and gives the raw sample, whose limit is 1.
    EXPECT_LE(HeardAfter(0.2f) / 2, 1.001f);
    EXPECT_GT(HeardAfter(0.6f), 0.01f);
}

TEST_F(AudioSourceTest, MissingAndDamagedSoundsAreRefused) {
    EXPECT_FALSE(AudioClip::Find("Nothing"));
    EXPECT_THROW(Spawn("AudioSource: {clip: Nothing}"), ContentError);

    const std::string whole = AudioClip::Find("Ramp").ReadFile();
    // Byte 22 of a WAV header is the low byte of the channel count, so this yields a file of full
    // length that claims no channels. The others are cut off at nothing, inside the header and
    // inside the samples.
    const std::string noChannels = std::string(whole).replace(22, 1, 1, '\0');
    for (const std::string& bytes : {std::string(), whole.substr(0, 30), whole.substr(0, 1000), noChannels}) {
        Assets::Provide("Sounds/Damaged.wav", bytes);
        EXPECT_THROW(AudioClip::Find("Damaged"), ContentError) << bytes.size();
    }
}

}  // namespace
}  // namespace engine
