/*
 * Checks the graphics presets, the frame rate figures and the objects that measure frame rate
 * during play. The length and number of the steps set the frame rate a test wants to have
 * measured. Results are read from the screen, the render quality, the camera or the analytics, and
 * several tests depend on the exact second at which a measurement ends.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "services/analytics/AnalyticsCache.h"
#include "services/graphics/FPSDisplay.h"
#include "services/graphics/FPSTest.h"
#include "services/graphics/GraphicsSettings.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using GraphicsTest = GameTest;
using testing::ElementsAre;

TEST_F(GraphicsTest, APresetKeepsTheShapeOfThePresentResolution) {
    Screen::SetResolution({1080, 2400});
    GraphicsSettings::Initialization();
    EXPECT_EQ(RenderQuality::Current().samples, 2);
    int changes = 0;
    GraphicsSettings::OnGraphicsSettingChange.Add([&] { ++changes; });

    // The height follows from the present shape, with the fraction cut off: 2400 * 480 / 1080
    // gives 1066. Going back up starts from that rounded size, so 1066 * 1080 / 480 gives 2398 and
    // not 2400.
    GraphicsSettings::ChangeGraphicsSettings(GraphicsSettingType::Low);
    // A value outside the presets leaves resolution and samples as they are but still notifies,
    // which is why three changes are counted.
    GraphicsSettings::ChangeGraphicsSettings(static_cast<GraphicsSettingType>(7));
    EXPECT_EQ(Screen::Resolution(), (PixelSize{480, 1066}));
    EXPECT_EQ(RenderQuality::Current().samples, 1);
    GraphicsSettings::ChangeGraphicsSettings(GraphicsSettingType::High);
    EXPECT_EQ(Screen::Resolution(), (PixelSize{1080, 2398}));
    EXPECT_EQ(changes, 3);
}

TEST(FrameRateFigures, NeedMoreSamplesThanTheirRank) {
    using Figures = FPSDisplay::Figures;
    // The first two figures are the third and the sixth lowest sample, and each stays 0 until
    // there are more samples than its rank: six samples give no sixth lowest, seven do. The last
    // is the mean with halves rounded up, so 52.5 becomes 53.
    const std::pair<std::vector<int>, Figures> cases[] = {{{}, {0, 0, 0}},
                                                          {{10, 20, 30}, {0, 0, 20}},
                                                          {{60, 30, 60, 60}, {60, 0, 53}},
                                                          {{6, 5, 4, 3, 2, 1}, {3, 0, 4}},
                                                          {{7, 6, 5, 4, 3, 2, 1}, {3, 6, 4}}};
    for (const auto& [samples, figures] : cases) EXPECT_EQ(Figures::Of(samples), figures) << samples.size();
}

TEST_F(GraphicsTest, TheProbeMeasuresForFourSecondsUnlessThereIsNone) {
    std::vector<int> rates;
    const auto check = [&] { FPSTest::CheckFPS([&](int fps) { rates.push_back(fps); }); };
    // With no probe in the scene the callback gets 30 without any measuring.
    check();
    const Ref<SceneObject> probe = Spawn(R"(
FPSTest: {camera: Content, container: Content}
/Content: {active: false, Camera: {enabled: false}}
)");
    check();
    EXPECT_TRUE(Camera::Drawing());
    // 255 steps of 1/64 second fall just short of four seconds, so only the first answer is there;
    // one more step completes the measurement.
    Step(255, 1.0f / 64);
    EXPECT_THAT(rates, ElementsAre(30));
    Step(1, 1.0f / 64);
    // Stops the test here if the second rate is absent, because the lines below index it.
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_NEAR(rates[1], 66, 2);
    EXPECT_THAT(AnalyticsIds(), ElementsAre(fmt::format("test_fps:{}", rates[1]), "app_install:"));
    EXPECT_FALSE(probe->transform->Find("Content"));
}

TEST_F(GraphicsTest, EachToggleOfTheTestPanelSwitchesItsOwnPart) {
    const Ref<FPSTest> probe =
        Spawn("{FPSTest: {objectsParent: Objects, UI: Interface}, /Objects: {}, /Interface: {}}")->Get<FPSTest>();
    const auto shown = [&] {
        return std::pair(probe->transform->Find("Objects")->object->IsActiveSelf(),
                         probe->transform->Find("Interface")->object->IsActiveSelf());
    };
    // The two parts are set to opposite states, first one way and then the other, so swapped
    // handlers would show.
    probe->OnUI(false);
    EXPECT_EQ(shown(), std::pair(true, false));
    probe->OnObjects(false);
    probe->OnUI(true);
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(GraphicsTest, APoorFrameRateCostsTheShadowsForTheRestOfTheRun) {
    // The good rate has to come first, because the loss of shadows at 16 frames per second lasts
    // beyond its own scene object.
    for (const int fps : {40, 16}) {
        FPSDisplay::StartWriteFPS();
        Spawn("AutoQuality:");
        Step(6 * fps, 1.0f / static_cast<float>(fps));
        EXPECT_EQ(RenderQuality::Current().shadowDistance, fps == 40 ? 25 : 0);
    }
    // This camera belongs to a new object that has measured nothing yet, and still it must lose
    // its shadows.
    const Ref<SceneObject> nextLevel = Spawn("{Camera: , AutoQuality: }");
    Step();
    EXPECT_FALSE(nextLevel->Get<Camera>()->drawsShadows);
}

TEST_F(GraphicsTest, AZoneReportsOneMeasurementHoweverManyEnter) {
    const Ref<SceneObject> zone = Spawn(R"(
layer: Zone
BoxCollider: {isTrigger: true}
TriggerObserver:
CheckDeviceFpsTrigger: {triggerObserver: ., time: 2}
)");
    zone->name = "Gate";
    Spawn("{layer: Unit, SphereCollider: }");
    RunFor(1);
    // The second unit enters after 1 second of the 2. If it restarted the measurement, nothing
    // would be cached yet at 2.2 seconds.
    Spawn("{layer: Unit, SphereCollider: }");
    RunFor(1.2f);
    EXPECT_THAT(AnalyticsCache::GetAll(), ElementsAre(testing::Key("CheckDeviceFps:Default:Gate")));
    // Reading the cache above also emptied it, so an entry found now would come from a second
    // measurement.
    RunFor(3);
    EXPECT_TRUE(AnalyticsCache::GetAll().empty());
}

}  // namespace
}  // namespace brimhold
