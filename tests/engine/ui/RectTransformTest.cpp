/*
 * Checks how anchors, margins, pivots and sizes turn into rectangles, and how these follow changes
 * of the screen, the parent or their own values. Expected values are in canvas units, with the
 * origin at the bottom left and a canvas of 1080 by 1920. Reading a rectangle right after a setter
 * must already give the new result; only a changed window size needs a frame first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Templates.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using Rectangles = UiTest;

TEST_F(Rectangles, StandWhereTheirNotationSays) {
    const struct {
        const char* notation;
        Rect expected;
    } cases[] = {
        {"{}", {{490, 910}, {590, 1010}}},
        {"{anchor: TopLeft, at: [20, -30], size: [200, 100]}", {{20, 1790}, {220, 1890}}},
        {"{anchor: TopLeft, at: [20, -30], size: [200, 100], pivot: Center}", {{20, 1790}, {220, 1890}}},
        {"{anchor: BottomRight, margin: 10, size: 50}", {{1020, 10}, {1070, 60}}},
        {"{anchor: Fill, margin: [10, 20, 30, 40]}", {{10, 40}, {1050, 1900}}},
        {"{anchor: Fill, margin: [10, 20, 30, 40], pivot: TopRight}", {{10, 40}, {1050, 1900}}},
        {"{anchor: FillBottom, height: 120, margin: [20, 5]}", {{20, 5}, {1060, 125}}},
        {"{anchor: [0.25, 0.75], size: 40}", {{250, 1420}, {290, 1460}}},
        {"{anchor: [0.5, 0, 1, 0.5], margin: 10}", {{550, 10}, {1070, 950}}},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas = Show(std::string("/Box: {RectTransform: ") + c.notation + "}");
        EXPECT_EQ(RectOf("Box"), c.expected) << c.notation;
        DestroyNow(canvas);
    }
}

TEST_F(Rectangles, FollowTheScreenAndKeepWhatWasWrittenToTheirPosition) {
    Show(R"(
/Bar:
  RectTransform: {anchor: FillTop, height: 200}
  /Dot: {RectTransform: {anchor: BottomLeft, at: [10, 10], size: 20}}
)");
    const Ref<RectTransform> bar = The<RectTransform>("Bar");
    // Local positions count from the parent's centre to the pivot, which lies on the top edge
    // here, so the bar is at 960.
    EXPECT_EQ(bar->LocalPosition(), Vec3(0, 960, 0));

    bar->SetLocalPosition({0, 900, 0});
    // Writing the position is turned into an offset from the anchor, which is why it survives the
    // resize below.
    EXPECT_EQ(bar->AnchoredPosition(), Vec2(0, -60));
    Screen::SetWindowSize({540, 1200});
    Step();
    // The window is 540 wide for 1080 units, so a height of 1200 gives 2400 units; less the offset
    // of 60, the top is at 2340.
    EXPECT_EQ(RectOf("Bar"), (Rect{{0, 2140}, {1080, 2340}}));

    bar->SetHeight(300);
    // The bar grows downwards from its top edge to 2340 - 300 = 2040, and the dot moves with the
    // lower edge.
    EXPECT_EQ(RectOf("Dot"), (Rect{{10, 2050}, {30, 2070}}));
}

TEST_F(Rectangles, SpanTheirAnchorsExactlyWithNoExtraSizeWhateverSizeTheParentTakes) {
    Show(R"(
/List:
  RectTransform: {anchor: TopLeft, size: [400, 300]}
  /Page: {RectTransform: {anchor: Fill, margin: 10}, /Dot: {RectTransform: {anchor: BottomLeft, size: 20}}}
)");
    const Ref<RectTransform> page = The<RectTransform>("Page");
    page->SetSize({380, 900});
    // The extra size is what is added to the span of the anchors, so zero means exactly the
    // parent's size, whatever was set before.
    page->SetExtraSize(Vec2(0));
    EXPECT_EQ(RectOf("Page"), RectOf("List"));
    EXPECT_EQ(RectOf("Dot"), (Rect{{0, 1620}, {20, 1640}})) << "its children follow";

    The<RectTransform>("List")->SetHeight(500);
    EXPECT_EQ(RectOf("Page"), RectOf("List"));
    page->SetExtraSize({-20, 40});
    // 400 - 20 and 500 + 40.
    EXPECT_EQ(page->Size(), Vec2(380, 540));
}

TEST_F(Rectangles, TakeTheirPlaceUnderANewParent) {
    AddTemplate("Sheet",
                "RectTransform: {anchor: Fill, margin: 10}\n/Dot: {RectTransform: {anchor: TopRight, size: 20}}");
    Show(R"(
/Left: {RectTransform: {anchor: BottomLeft, size: 200}}
/Right: {RectTransform: {anchor: BottomRight, size: 400}}
)");
    const Ref<Transform> sheet = Instantiate(Templates::Named("Sheet"), The<Transform>("Left"))->transform;
    EXPECT_EQ(RectOf("Dot"), (Rect{{170, 170}, {190, 190}}));

    // Keeping the local pose means keeping the anchors, so the sheet takes its size from the new
    // parent: 400 less margins of 10 on both sides.
    sheet->SetParent(The<Transform>("Right"), Keep::LocalPose);
    EXPECT_EQ(RectOf("Dot"), (Rect{{1050, 370}, {1070, 390}}));

    // Keeping the world pose leaves the rectangle in place, so the offset from the anchor has to
    // change instead.
    The<Transform>("Dot")->SetParent(The<Transform>("Left"), Keep::WorldPose);
    EXPECT_EQ(RectOf("Dot"), (Rect{{1050, 370}, {1070, 390}}));

    const Placement place{{300, 500, 0}};
    // A given placement is a world position and wins over the place the anchors would give.
    EXPECT_EQ(Instantiate(The<Transform>("Dot"), The<Transform>("Right"), place)->Position(), place.position);
}

}  // namespace

}  // namespace engine
