/*
 * Renders small worlds into an offscreen window and compares pixels at chosen world points. The
 * fixture spawns the camera and ground, a test adds its objects, and Draw renders and captures one
 * picture. At projects a world point through the main camera to find its pixel, so the height of
 * the point matters as well as its place on the ground. Drawing does not advance the game, so
 * tests with animation or particles call Step first.
 */
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/gl/Gpu.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

/// Looks straight down on white ground, with the sun at 45 degrees in the west.
class WorldPicture : public EngineTest {
protected:
    // The window member already exists when this body runs. With glow 1, surfaces out of the
    // shadow keep their exact colour, so tests can compare whole pixels.
    WorldPicture() {
        Assets::Provide("Models/Block.yaml", "{box: 2, color: '#FF0000', glow: 1, bone: Body}");
        Assets::Provide("Models/Ground.yaml", "{plane: 100, cells: 40, glow: 1}");
        // The direction points towards the sun, up and to negative x, so something at height h
        // throws its shadow h units towards positive x.
        Spawn(R"(
/Camera: {position: [0, 40, 0], rotation: [90, 0, 0], Camera: {}}
/Ground: {ModelRenderer: {model: Ground}, Lighting: {daylight: {direction: [-1, 1, 0], shadow: "#808080"}}})");
    }

    void Draw() {
        runningEngine->Draw();
        picture = window->Capture();
    }

    Pixel At(Vec3 point) const {
        const Vec2 pixel = Screen::CanvasToWindow(Camera::Main()->WorldToScreen(point));
        return picture.At(TruncateToInt(pixel.x), TruncateToInt(pixel.y));
    }

    std::unique_ptr<Window> window = Window::OpenOffscreen(Screen::WindowSize());
    Bitmap picture;
};

TEST_F(WorldPicture, ModelsShowWhereTheCameraProjectsThemAtEveryQuality) {
    Spawn("{position: [-3, 1, 6], ModelRenderer: {model: Block}}");
    for (const RenderQuality quality : {RenderQuality{}, {.samples = 2}, {.samples = 4, .renderScale = 0.5f}}) {
        RenderQuality::Current() = quality;
        Draw();
        // The block's top is at y 2. The two mirrored points must be white, which shows that
        // neither axis is flipped.
        EXPECT_EQ(At({-3, 2, 6}), Red);
        EXPECT_EQ(At({3, 2, 6}), White);
        EXPECT_EQ(At({-3, 2, -6}), White);
    }
}

TEST_F(WorldPicture, CrossingShadowsDarkenOnceAndCanBeSwitchedOff) {
    for (int copy = 0; copy < 2; ++copy) Spawn("{position: [0, 3, 0], ModelRenderer: {model: Block}}");
    Draw();
    // The blocks fill the same space from y 2 to 4, so their shadow covers x 1 to 5. One darkening
    // turns 255 into 128; darkening twice would give about 64.
    EXPECT_NEAR(At({3, 0, 0}).r, 128, 1);
    EXPECT_EQ(At({-3, 0, 0}), White);

    RenderQuality::Current().shadowDistance = 0;
    Draw();
    EXPECT_EQ(At({3, 0, 0}), White);
}

TEST_F(WorldPicture, WhatIsUnderTheGroundCastsNoShadow) {
    Assets::Provide("Models/Buried.yaml", R"(
parts:
  - {box: [30, 1, 30], at: [0, -0.6, 0]}
  - {cone: [8, 8], at: [0, -3, 0]}
  - {lathe: [[1, -9], [1, -8], [8, -7], [0, 1]]})");
    Spawn("ModelRenderer: {model: Buried}");
    Draw();
    // The lathe rises to y 1 and that tip can shade the ground no further than about x 1. At x 4
    // only the buried parts could be to blame for a shadow.
    EXPECT_EQ(At({4, 0, 0}), White);
}

TEST_F(WorldPicture, MaterialsAndOutlinesComeAndGoOnKeptSceneryToo) {
    const auto block =
        Spawn("{Outline: {color: '#0000FF', width: 20}, /View: {position: [0, 1, 0], ModelRenderer: {model: Block}}}");
    Draw();
    // Seen from above, the block's upper edge appears at about x -1.05 on the ground, so this
    // point lies outside the block and within its outline.
    EXPECT_EQ(At({-1.15f, 0, 0}), Blue);

    block->Get<Outline>()->SetEnabled(false);
    // The ground is among the shown visuals and turns green too, which is why the former outline
    // point is green afterwards instead of white.
    for (Visual* visual : Visual::AllShown()) visual->As<ModelRenderer>()->material = {Color::Green, 1};
    Draw();
    EXPECT_EQ(At({0, 1, 0}), Green);
    EXPECT_EQ(At({-1.15f, 0, 0}), Green);
}

TEST_F(WorldPicture, ALimbTurnsAboutItsJoint) {
    // Half a turn about a joint at z 3 carries the block from z 0 to z 6. The Body position is
    // thus measured from the model's origin and not from Root, which would put the joint at 4 and
    // the block at 8.
    Assets::Provide("Rigs/Hinge.yaml", R"(
bones: {Root: {at: [0, 0, 1]}, Body: {parent: Root, at: [0, 0, 3]}}
layers: {Main: {states: {Open: {clip: Open}}}}
clips: {Open: {seconds: 1, turn: {Body: [[0, 0, 180, 0]]}}})");
    Spawn("{ModelRenderer: {model: Block}, Animator: {rig: Hinge}}");
    // The animator has to run once before the limb leaves its rest position.
    Step();
    Draw();
    EXPECT_EQ(At({0, 1, 6}), Red);
    EXPECT_EQ(At({0, 0, 0}), White);
}

TEST_F(WorldPicture, SpritesAreSortedCutFadedAndHiddenByModelsUnlessOnTop) {
    // Half the bar is filled, and as it is on top it shows above the block, while the green cone
    // on the ground is hidden by the block. The blue strip is higher than the cone but has the
    // lower order, so the cone covers it at z 4.
    Spawn(R"(
position: [0, 0.1, 0]
/Block: {ModelRenderer: {model: Block}}
/Bar: {WorldSprite: {size: [1, 1], facing: Camera, color: "#0000FF", fill: 0.5, onTop: true}}
/Cone: {WorldSprite: {size: 10, facing: Ground, color: "#00FF00", sector: 90, order: 1}}
/Nearer: {position: [0, 0.1, 4], WorldSprite: {size: [12, 1], facing: Ground, color: "#0000FF"}}
/Group: {position: [0, 0, -5], WorldGroup: {alpha: 0.5}, /Dark: {WorldSprite: {size: 2, facing: Ground, color: "#000000"}}})");
    Draw();
    EXPECT_EQ(At({-0.25f, 0.1f, 0}), Blue);
    EXPECT_EQ(At({0.25f, 0.1f, 0.4f}), Red);
    EXPECT_EQ(At({0, 0.1f, 4}), Green);
    EXPECT_EQ(At({-5, 0.2f, 4}), Blue);
    EXPECT_EQ(At({-3, 0.1f, 1}), White);
    // Black at the group's alpha of 0.5 over white gives half of 255.
    EXPECT_NEAR(At({0, 0.1f, -5}).r, 128, 1);
}

TEST_F(WorldPicture, DrawCallsDoNotGrowWithTheNumberOfUnits) {
    // Units from earlier calls stay in the world, so the second call measures 41 of them.
    const auto callsAfterAdding = [&](int units) {
        for (int unit = 0; unit < units; ++unit)
            Spawn(R"({ModelRenderer: {model: Units/Swordsman}, Animator: {rig: Humanoid}, Outline: {},
                      WorldText: {text: "12", onTop: true}, ParticleEmitter: {burst: 3, sprite: Effects/Dot}})");
        Step();
        Draw();
        return Gpu::FrameStatistics().drawCalls;
    };
    // Kept in a variable because C++ does not fix the order in which the arguments of one
    // comparison are evaluated.
    const int forOne = callsAfterAdding(1);
    EXPECT_EQ(callsAfterAdding(40), forOne);
}

}  // namespace
}  // namespace engine
