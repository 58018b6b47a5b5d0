/*
 * Checks how a camera maps world points to the viewport and canvas, and which of several cameras
 * is chosen. Cameras are spawned from YAML, and the projection tests set the window size through
 * Screen before they project, since the results depend on it.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, ProjectionsAgreeWithEachOtherAndWithTheMatrix) {
    Screen::SetWindowSize({540, 1200});
    const auto camera = Spawn("{position: [1, 20, -8], rotation: [55, 10, 0], Camera: {anchor: 0.8}}")->Get<Camera>();
    const Vec3 point(3, 1, 9);

    const Vec3 viewport = camera->WorldToViewport(point);
    const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
    // Dividing by w gives -1 to 1, which is halved and shifted to 0 to 1. The third component is
    // clip.w, the depth in front of the camera, so it turns negative behind it.
    EXPECT_LT(Distance(viewport, {Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w}), 1e-4f);
    EXPECT_LT(Distance(camera->WorldToScreen(point), viewport * Vec3(1080, 2400, 1)), 1e-2f);
    EXPECT_LT(Distance(camera->ScreenToWorld(camera->WorldToScreen(point)), point), 1e-3f);
    EXPECT_LT(camera->WorldToViewport({0, 40, -20}).z, 0);
}

TEST_F(Cameras, ATallerScreenKeepsTheWidthAndTheAnchoredEdge) {
    const auto camera = Spawn("Camera: {fieldOfView: 90}")->Get<Camera>();
    for (const int height : {960, 1200, 1260}) {
        Screen::SetWindowSize({540, height});
        camera->anchor = 1;
        // With 90 degrees, half the view at depth 16 is 16 high and, at 9:16, 9 wide. That corner
        // must stay put on taller windows when anchor 1 holds the top edge, and the opposite one
        // when anchor 0 holds the bottom.
        EXPECT_LT(Distance(camera->WorldToViewport({9, 16, 16}), {1, 1, 16}), 1e-4f) << height;
        camera->anchor = 0;
        EXPECT_LT(Distance(camera->WorldToViewport({-9, -16, 16}), {0, 0, 16}), 1e-4f) << height;
    }
}

TEST_F(Cameras, TheForemostEnabledOneDrawsButNeedNotBeTheMainOne) {
    EXPECT_FALSE(Camera::Main());
    const auto first = Spawn("Camera:")->Get<Camera>();
    const auto probe = Spawn("Camera: {isMain: false, priority: 1}")->Get<Camera>();
    const auto second = Spawn("Camera:")->Get<Camera>();
    // Between cameras of equal priority the later one wins. The probe's priority of 1 makes it
    // draw, but isMain keeps it from being the main one.
    EXPECT_EQ(Camera::Main(), second);
    EXPECT_EQ(Camera::Drawing(), probe);

    second->SetEnabled(false);
    DestroyNow(probe->object);
    EXPECT_EQ(Camera::Main(), first);
    EXPECT_EQ(Camera::Drawing(), first);
}

}  // namespace
}  // namespace engine
