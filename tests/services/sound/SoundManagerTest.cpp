/*
 * Checks sound effects, the music playlist and the stored sound settings against short generated
 * clips of known length. Effects are started with options and followed through the source they
 * return; music is watched through the one source in the scene. Nearly all checks depend on
 * elapsed time, so clip lengths, fades and waits must be changed together.
 */
#include "services/sound/SoundManager.h"

#include "core/ApplicationLoader.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "save/SaveLoadDataManager.h"
#include "support/GameTest.h"
#include "support/TestSounds.h"

namespace brimhold {
namespace {

using testing::ElementsAre;

const std::string Menu = "BrimholdMenuMusic";

/// The game is paused throughout, because sound runs on real time.
class SoundManagerTest : public GameTest {
protected:
    // The settings are changed before the restart, so that the new run starts with them.
    SoundManagerTest() {
        settings.developerMode = true;
        Restart();
        AddEntities("SoundData: {Volumes: {Loud: 0.25}}");
        // The number is the clip's length in seconds, on which the waits in the tests are built.
        AddRampSound("Hit", 1);
        AddRampSound("Loud", 1);
        AddRampSound("Battle", 4);
        AddRampSound(Menu, 10);
        Time::SetScale(0);
    }

    static bool Plays(const std::string& name, const SoundOptions& options = {}) {
        return SoundManager::PlaySound(name, options)->IsPlaying();
    }

    // Returns whichever audio source is found, so it means the music only in tests that play no
    // effects.
    static Ref<AudioSource> Music() { return Scenes::Find<AudioSource>(); }
    static std::string Tune() { return Music()->IsPlaying() ? Music()->clip.Name() : ""; }
};

TEST_F(SoundManagerTest, RefusesUnknownCoolingAndSingleSounds) {
    EXPECT_FALSE(Plays(""));
    EXPECT_FALSE(Plays("Late", {.cooldawn = 5}));
    // The sound exists from here on, so the next refusal can only come from the cooldown.
    AddRampSound("Late", 1);
    EXPECT_FALSE(Plays("Late", {.cooldawn = 5})) << "a refused play still starts the cooldown";

    EXPECT_TRUE(Plays("Hit", {.cooldawn = 0.4f}));
    EXPECT_TRUE(Plays("Loud", {.singleMod = true}));
    RunFor(0.3f);
    EXPECT_FALSE(Plays("Hit", {.cooldawn = 0.4f}));
    EXPECT_FALSE(Plays("Loud", {.singleMod = true}));
    // The same names play without the options, so cooldown and single mode bind only the calls
    // that ask for them.
    EXPECT_TRUE(Plays("Hit") && Plays("Loud"));
    // This makes 0.45 seconds since the first Hit. It may play again, so neither the refused try
    // nor the plain play at 0.3 seconds has restarted the cooldown.
    RunFor(0.15f);
    EXPECT_TRUE(Plays("Hit", {.cooldawn = 0.4f}));
    // The single Loud, 1 second long, has now ended at 1.05 seconds. The plain one started later
    // is still sounding and doesn't block it.
    RunFor(0.6f);
    EXPECT_TRUE(Plays("Loud", {.singleMod = true}));

    SoundManager::SetSoundEnabled(false);
    EXPECT_FALSE(Plays("Hit"));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(SoundManagerTest, StartsWhereItIsToldTo) {
    const struct {
        bool reverse;
        float start, position;
    } cases[] = {{false, 1, 0}, {false, 0.8f, 0.2f}, {false, 0, 0.9f}, {false, 3, 0}, {true, 0.5f, 1.99f}};
    // Forwards, the position is 1 minus the given start, kept between 0 and 0.9: 0.8 gives 0.2, 0
    // gives 0.9 and 3 gives 0. The reversed clip starts just before the middle of its 4 seconds.
    for (const auto& c : cases) {
        const auto source = SoundManager::PlaySound("Battle", {.reverse = c.reverse, .startPosition = c.start});
        EXPECT_NEAR(source->PlayPosition(), c.position, 1e-4f) << c.start;
        EXPECT_EQ(source->pitch, c.reverse ? -1 : 1);
    }
}

TEST_F(SoundManagerTest, ADelayedSoundPlaysToItsEndAndThenItsSourceGoes) {
    for (const bool single : {false, true}) {
        const auto source = SoundManager::PlaySound("Hit", {.singleMod = single, .delay = 0.5f});
        // With the delay the clip sounds from 0.5 to 1.5 seconds. The checks fall at 0.4, 1.4 and
        // 1.7, and by the last one the source itself is destroyed.
        RunFor(0.4f);
        EXPECT_FALSE(source->IsPlaying());
        RunFor(1);
        EXPECT_TRUE(source->IsPlaying());
        RunFor(0.3f);
        EXPECT_FALSE(source);
    }
}

TEST_F(SoundManagerTest, ALoopLastsUntilItIsStoppedOrStartedAgain) {
    const auto single = SoundManager::PlaySound("Hit", {.singleMod = true});
    const auto first = SoundManager::PlaySound("Hit", {.loop = true});
    RunFor(3);
    EXPECT_TRUE(first->IsPlaying());
    // Starting the loop again stops the earlier one at once, so one name never loops twice.
    const auto second = SoundManager::PlaySound("Hit", {.loop = true});
    EXPECT_FALSE(first->IsPlaying());
    SoundManager::StopSound("Hit");
    // The sources are gone after a further frame; the single one had already ended during the 3
    // seconds.
    Step();
    EXPECT_FALSE(single || first || second);
}

TEST_F(SoundManagerTest, QuickRepeatsRiseInPitchUntilAPause) {
    // The pitch option holds a rise of 0.1 and a pause of 1 second. Repeats after 0.3 seconds
    // climb to 1.1 and 1.2, and a wait of 1.5 seconds goes back to 1.
    const std::pair<float, float> waitsAndPitches[] = {{0, 1}, {0.3f, 1.1f}, {0.3f, 1.2f}, {1.5f, 1}};
    for (const auto& [wait, pitch] : waitsAndPitches) {
        RunFor(wait);
        EXPECT_FLOAT_EQ(SoundManager::PlaySound("Hit", {.pitch = {0.1f, 1}})->pitch, pitch);
    }
}

TEST_F(SoundManagerTest, TheVolumeSettingReachesNewAndRememberedSoundsOnly) {
    SoundManager::SetSoundVolume(0.5f);
    const auto once = SoundManager::PlaySound("Hit", {.volume = 0.8f});
    const auto overridden = SoundManager::PlaySound("Loud", {.loop = true, .volume = 0.8f});
    // The stored volume for Loud replaces the requested 0.8, so 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(overridden->volume, 0.125f);
    // The setting is limited to 1. The loop is remembered and becomes 0.8 * 1, while the sound
    // played once keeps its 0.8 * 0.5 = 0.4.
    SoundManager::SetSoundVolume(7);
    EXPECT_FLOAT_EQ(once->volume, 0.4f);
    EXPECT_FLOAT_EQ(overridden->volume, 0.8f);
}

TEST_F(SoundManagerTest, StoredSettingsAreClampedAppliedAndSavedAgain) {
    // The volumes lie outside 0 to 1 on both sides and are saved back as 0 and 1. Switches absent
    // from the record count as on.
    SaveLoadDataManager::Save("SoundSettings",
                              R"({"IsCreated":true,"soundVolume":-2,"musicVolume":9,"musicEnabled":false})");
    SoundManager::Initialization();
    RunFor(1);
    EXPECT_EQ(Tune(), "");
    SoundManager::SetVibrationEnabled(false);
    ApplicationLoader::SaveEvent.Raise();
    EXPECT_EQ(SaveLoadDataManager::Load("SoundSettings"),
              R"({"IsCreated":true,"soundVolume":0.0,"musicVolume":1.0,"soundEnabled":true,"musicEnabled":false,)"
              R"("vibrationEnabled":false})");
}

TEST_F(SoundManagerTest, TheMenuTuneFadesInAndOutAndReturnsAfterASilence) {
    SoundManager::Initialization();
    // Checks fall at 1, 6, 8, 14.8 and 15.2 seconds. The 10 second tune is at half volume at 1 and
    // 8, full at 6, and returns about 5 seconds after its end.
    RunFor(1);
    EXPECT_NEAR(Music()->volume, 0.5f, 0.02f);
    RunFor(5);
    EXPECT_EQ(Music()->volume, 1);
    RunFor(2);
    EXPECT_NEAR(Music()->volume, 0.5f, 0.03f);
    RunFor(6.8f);
    EXPECT_EQ(Tune(), "");
    RunFor(0.4f);
    EXPECT_EQ(Tune(), Menu);
}

TEST_F(SoundManagerTest, ABattleTakesTheMusicOverAndHandsItBack) {
    std::vector<std::string> ended;
    SoundManager::OnEndMusic.Add([&](const std::string& name) { ended.push_back(name); });
    // An unknown name starts nothing of its own; the menu tune is what plays when the battle
    // begins.
    SoundManager::PlayMusic("Nothing");
    RunFor(3);
    SoundManager::PlayMusic("Battle");
    // By now the old tune has faded to nothing but hasn't yet been exchanged.
    RunFor(2.4f);
    EXPECT_EQ(Tune(), Menu);
    EXPECT_EQ(Music()->volume, 0);
    // Far longer than the 4 second clip, so battle music has to repeat.
    RunFor(10);
    EXPECT_EQ(Tune(), "Battle");
    EXPECT_EQ(Music()->volume, 1);

    SoundManager::PlayRandomMusic();
    RunFor(7.3f);
    EXPECT_EQ(Tune(), "");
    RunFor(0.4f);
    EXPECT_EQ(Tune(), Menu);
    // The repeats of the battle tune aren't reported as ends; each tune is named once, when it
    // gives way.
    EXPECT_THAT(ended, ElementsAre(Menu, "Battle"));
}

TEST_F(SoundManagerTest, TheNextTuneCanFollowWithoutASilence) {
    SoundManager::Initialization();
    // Connecting this handler starts the next tune as soon as one ends, without the usual silence.
    SoundManager::OnEndMusic.Add(&SoundManager::OnMusicEnd);
    RunFor(11);
    EXPECT_EQ(Tune(), Menu);
    // After 11 seconds a low position proves that the tune has started anew.
    EXPECT_LT(Music()->PlayPosition(), 1.5f);
}

TEST_F(SoundManagerTest, ThePlaylistLeavesPausedSwitchedOffAndUnfocusedMusicAlone) {
    Application::SetFocus(false);
    SoundManager::Initialization();
    RunFor(1);
    EXPECT_EQ(Tune(), "");
    Application::SetFocus(true);

    SoundManager::PlayMusic("Battle");
    SoundManager::PauseMusic();
    // Six seconds exceed the usual silence between tunes, so the playlist would have had time to
    // put another tune in place of the paused one.
    RunFor(6);
    SoundManager::ResumeMusic();
    EXPECT_EQ(Tune(), "Battle");

    SoundManager::SetMusicEnabled(false);
    RunFor(6);
    EXPECT_EQ(Tune(), "");
    SoundManager::SetMusicEnabled(true);
    // No time passes after switching on, so the tune must resume at once.
    EXPECT_EQ(Tune(), "Battle");
}

TEST_F(SoundManagerTest, TheKeypadTurnsTheSoundDownAndWithShiftTheMusic) {
    SoundManager::Initialization();
    // One press without shift and two with it lower the sound by 0.2 once and the music twice.
    // Releasing the key in between makes each press count separately.
    for (const bool shift : {false, true, true}) {
        Input::QueueKey(Key::Shift, shift);
        Input::QueueKey(Key::KeypadMinus, true);
        Step();
        Input::QueueKey(Key::KeypadMinus, false);
        Step();
    }
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.6f);
}

}  // namespace
}  // namespace brimhold
