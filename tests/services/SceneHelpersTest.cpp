/*
 * Checks small helpers of the running scene: the following camera, vibration, the camera of a
 * world canvas and the pointer's picture. Objects are spawned from short descriptions and stepped
 * a frame at a time, and then their transforms or references are compared. The camera test relies
 * on the order of its steps, since every position follows from the one before.
 */
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "services/CameraFollow.h"
#include "services/EasyVibration.h"
#include "services/sound/SoundManager.h"
#include "support/WindowTest.h"

namespace brimhold {
namespace {

using SceneHelpersTest = WindowTest;

TEST_F(SceneHelpersTest, TheCameraRisesForALostPlayerAndLeansTowardsALostTarget) {
    const Ref<SceneObject> rig = Spawn("{position: [0, 10, -5], rotation: [60, 0, 0], Camera: {}, CameraFollow: {}}");
    const Ref<CameraFollow> follow = rig->Get<CameraFollow>();
    follow->player = SceneObject::Create("Player")->transform;
    // Puts the player far outside the view. The camera goes to the player plus its starting offset
    // (0, 10, -5), with 10 more in height for the first frame; once the player is visible again,
    // that extra height goes.
    follow->player->SetPosition({30, 0, 0});
    const auto missesBy = [&](Vec3 expected) { return Distance(rig->transform->Position(), expected); };
    Step();
    EXPECT_LT(missesBy({30, 20, -5}), 0.001f);
    Step(2);
    EXPECT_LT(missesBy({30, 10, -5}), 0.001f);

    const Ref<Transform> target = follow->target = SceneObject::Create("Target")->transform;
    // The view ends at 1 on the right, so 1.2 lies just beyond it. The camera then aims midway
    // between target and player, shifted 3 towards the target's side.
    target->SetPosition(Camera::Main()->ViewportToWorld({1.2f, 0.5f, 10}));
    Step();
    EXPECT_LT(missesBy(Flat(target->Position() + follow->player->Position()) / 2.0f + Vec3(3, 10, -5)), 0.001f);
}

TEST_F(SceneHelpersTest, EveryVibrationObeysThePlayersSetting) {
    std::vector<float> seconds;
    Device::OnVibrate.Add([&](Vibration vibration) { seconds.push_back(vibration.seconds); });
    SoundManager::Initialization();
    for (const bool enabled : {true, false}) {
        SoundManager::SetVibrationEnabled(enabled);
        EasyVibration::Vibrate(500);
        EasyVibration::Vibrate(VibrationType::None);
        EasyVibration::Vibrate(VibrationType::HeavyImpact);
        EasyVibration::Vibrate(VibrationType::Warning, 1);
    }
    // Eight calls leave three entries: None adds nothing, and neither does the whole pass with the
    // setting off. The plain number is in milliseconds, so 500 becomes 0.5 seconds.
    EXPECT_THAT(seconds, testing::ElementsAre(0.5f, 0.1f, 3));
}

TEST_F(SceneHelpersTest, AWorldCanvasFindsTheNextCamera) {
    const Ref<SceneObject> first = Spawn("Camera:");
    const Ref<Canvas> canvas = Spawn("{Canvas: {space: World}, FindCameraForCanvas: {}}")->Get<Canvas>();
    EXPECT_EQ(canvas->camera->object, first);
    // The first camera has to be gone at once, so that the next frame can only find the second.
    DestroyNow(first);
    const Ref<SceneObject> second = Spawn("Camera:");
    Step();
    EXPECT_EQ(canvas->camera->object, second);
}

TEST_F(SceneHelpersTest, ThePointersPictureFollowsSquashesAndHides) {
    Show("/Pointer: {RectTransform: {}, MouseSprite: {view: Hand}, /Hand: {}}");
    // The button is queued before the touch, so that a single touch shows position, squash and
    // hiding together.
    Input::QueueButton(MouseButton::Right, true);
    Touch(PointerEvent::Kind::Down, {200, 300});
    EXPECT_EQ(The<Transform>("Pointer")->Position(), Vec3(200, 300, 0));
    EXPECT_EQ(The<Transform>("Pointer")->LocalScale(), Vec3(1, 0.85f, 1));
    EXPECT_FALSE(Scenes::FindObject("Hand"));
    EXPECT_FALSE(Input::IsCursorVisible());
}

}  // namespace
}  // namespace brimhold
