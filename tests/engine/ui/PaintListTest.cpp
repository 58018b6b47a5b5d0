/*
 * Checks which graphics are gathered for painting, in what order, and with what tint and clip.
 * Each gathering reflects the present state of the hierarchy, so a changed alpha shows without
 * stepping a frame.
 */
#include "engine/ui/PaintList.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Painting : public UiTest {
protected:
    static std::vector<std::string> Painted() {
        std::vector<std::string> names;
        for (const PaintList::Item& item : Ui::Gather().Items()) names.push_back(item.graphic->object->name);
        return names;
    }
};

TEST_F(Painting, GoesInHierarchyOrderAndSkipsWhatCannotBeSeen) {
    Show(R"(
/Outer:
  RectTransform:
  Image:
  CanvasGroup: {alpha: 0.5}
  ClipArea:
  /Inner: {RectTransform: {}, Image: {}, CanvasGroup: {alpha: 0.5}}
  /Clipped: {RectTransform: {at: [200, 0]}, Image: {}}
/Faded: {CanvasGroup: {alpha: 0}, /Child: {RectTransform: {}, Image: {}}}
/Shrunk: {RectTransform: {}, Image: {}, scale: 0}
/Away: {RectTransform: {at: [2000, 0]}, Image: {}}
/Last: {RectTransform: {}, Text: {text: Hi}}
)");
    // Clipped lies 200 from the centre while its clip area reaches only 50, and Away lies beyond
    // the canvas. Zero alpha and zero scale remove the others.
    ASSERT_THAT(Painted(), ElementsAre("Outer", "Inner", "Last"));
    const PaintList::Item inner = Ui::Gather().Items()[1];
    // The group alphas multiply along the way down: 0.5 * 0.5.
    EXPECT_EQ(inner.tint.a, 0.25f);
    EXPECT_EQ(inner.clip, RectOf("Outer"));
}

TEST_F(Painting, AnOpaquePageHidesAllBehindItOnlyAtFullAlpha) {
    Show("/Hud: {RectTransform: {}, Image: {}}\n/Page: {from: Kit/Backdrop, CanvasGroup: {}}");
    // At full alpha the page drops what was gathered before it, and the world behind need not be
    // drawn.
    EXPECT_THAT(Painted(), ElementsAre("Page", "Pattern"));
    EXPECT_TRUE(Ui::Gather().HidesWorld());

    The<CanvasGroup>("Page")->alpha = 0.9f;
    // The slightest transparency brings both back, as they now show through.
    EXPECT_THAT(Painted(), ElementsAre("Hud", "Page", "Pattern"));
    EXPECT_FALSE(Ui::Gather().HidesWorld());
}

}  // namespace

}  // namespace engine
