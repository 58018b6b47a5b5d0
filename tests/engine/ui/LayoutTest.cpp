/*
 * Checks how rows, columns and grids place their children, by comparing rectangles in canvas units
 * with y pointing up. Each test shows a small hierarchy written in YAML, changes something and
 * steps a frame, since layouts react to changes during a frame. The canvas is 1080 by 1920, which
 * is where the large coordinates come from.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, ARowAlignsItsActiveChildren) {
    Show(R"(
/Row:
  RectTransform: {anchor: BottomLeft, size: [500, 100]}
  RowLayout: {spacing: 20, padding: [0, 0, 40, 10], align: BottomRight}
  /A: {RectTransform: {size: [100, 50]}}
  /Off: {RectTransform: {}, active: false}
  /Free: {RectTransform: {size: 10}, LayoutItem: {ignored: true}}
  /B: {RectTransform: {size: [60, 80], pivot: TopLeft}}
)");
    // Padding is left, top, right, bottom, so the row ends at 500 - 40 = 460. B takes 400 to 460
    // and A, after the spacing of 20, 280 to 380. The inactive child takes no room, the ignored
    // one keeps its own place in the centre, and B's pivot does not shift its slot.
    EXPECT_EQ(RectOf("A"), (Rect{{280, 10}, {380, 60}}));
    EXPECT_EQ(RectOf("B"), (Rect{{400, 10}, {460, 90}}));
    EXPECT_EQ(RectOf("Free").Center(), Vec2(250, 50));

    The<Transform>("B")->object->SetActive(false);
    Step();
    EXPECT_EQ(RectOf("A"), (Rect{{360, 10}, {460, 60}}));
}

TEST_F(Layouts, GrowingChildrenShareWhatTheOthersLeave) {
    Show(R"(
/Column:
  RectTransform: {anchor: BottomLeft, size: [200, 420]}
  ColumnLayout: {spacing: 10, stretch: true}
  /One: {RectTransform: {}, LayoutItem: {grow: 1}}
  /Fixed: {RectTransform: {height: 100}}
  /Two: {RectTransform: {}, LayoutItem: {grow: 2}}
)");
    // From 420, two gaps of 10 and the fixed 100 leave 300, shared 1 to 2 as 100 and 200.
    EXPECT_EQ(RectOf("One"), (Rect{{0, 320}, {200, 420}}));
    EXPECT_EQ(RectOf("Two"), (Rect{{0, 0}, {200, 200}}));
}

TEST_F(Layouts, AGridDealsRowsAndFitsThem) {
    Show(R"(
/Grid:
  RectTransform: {anchor: TopLeft, width: 340}
  GridLayout: {cellSize: [100, 50], spacing: 10, padding: 10, fit: Height, alignLastRow: true}
  /A: &cell {RectTransform: {}}
  /B: *cell
  /C: *cell
  /D: *cell
)");
    // Three cells of 100 with two gaps fill the 320 inside the padding exactly, so C ends the
    // first row and D falls into the second.
    EXPECT_EQ(RectOf("C"), (Rect{{230, 1860}, {330, 1910}}));
    // Alone in its row, D is centred instead of starting at the left.
    EXPECT_EQ(RectOf("D"), (Rect{{120, 1800}, {220, 1850}}));
    EXPECT_EQ(RectOf("Grid").Height(), 130);
}

TEST_F(Layouts, WrappedTextPushesNestedColumnsApartInOneFrame) {
    Show(R"(
/Outer:
  RectTransform: {anchor: TopLeft, width: 300}
  ColumnLayout: {stretch: true, fit: Height}
  /Inner:
    RectTransform:
    ColumnLayout: {padding: 10, stretch: true, fit: Height}
    /Words: {RectTransform: {}, Text: {text: Hold, size: 50, lineHeight: 1, fit: Height}}
  /Footer: {RectTransform: {height: 30}}
)");
    // One line of 50, the inner padding of 20 and the footer of 30.
    EXPECT_NEAR(RectOf("Outer").Height(), 100, 1);

    The<Text>("Words")->text = "Hold the wall against everyone";
    // A single frame has to carry the new text height through the inner column to the outer one,
    // so inner sizes must be known before outer ones are placed.
    Step();
    const int lines = The<Text>("Words")->Lines().lineCount;
    EXPECT_GE(lines, 3);
    EXPECT_NEAR(RectOf("Footer").max.y, 1900 - 50 * lines, 1);
}

TEST_F(Layouts, WhatIsHiddenIsLaidOutOnlyOnDemand) {
    Show(R"(
/Row:
  RectTransform:
  CanvasGroup: {alpha: 0}
  RowLayout: {fit: Width}
  /A: {RectTransform: {width: 250}}
)");
    // Zero alpha skips the layout, so the row still has its default width of 100 until Arrange is
    // called directly.
    EXPECT_EQ(RectOf("Row").Width(), 100);
    The<Layout>("Row")->Arrange();
    EXPECT_EQ(RectOf("Row").Width(), 250);
}

TEST_F(Layouts, AChildMayMoveAboutItsSlotUntilTheSlotChanges) {
    Show("/Row: {RectTransform: {width: 400}, RowLayout: {}, /A: {RectTransform: {}}}");
    // The layout does not write the position again while the slot stays the same, which leaves
    // room for animating a child. Widening the row places it anew and drops the offset of 7.
    The<Transform>("A")->Translate({7, 0, 0});
    Step();
    EXPECT_EQ(RectOf("A").Center().x, 547);

    The<RectTransform>("Row")->SetWidth(600);
    Step();
    EXPECT_EQ(RectOf("A").Center().x, 540);
}

}  // namespace

}  // namespace engine
