/*
 * Opens each page of the gallery scene at two window heights and checks that it can be read and
 * touched. Pages are opened and closed by tapping, so the buttons and the transitions to and from
 * each page are exercised too.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "support/UiTest.h"

namespace engine {
namespace {

class Gallery : public UiTest {
protected:
    static void ExpectComfortable(const SceneObject& page) {
        for (const Ref<Widget>& widget : page.GetAllInChildren<Widget>()) {
            const Vec2 size = RectTransform::Of(*widget).Size();
            // Only widgets that take input need a finger-sized area; the shorter side counts.
            if (widget->Listens()) {
                EXPECT_GE(std::min(size.x, size.y), 110) << widget->object->Path();
            }
        }
        for (const Ref<Text>& text : page.GetAllInChildren<Text>()) {
            // Compares the laid-out lines with their rectangle; half a unit is allowed for
            // rounding.
            const Vec2 overflow = text->Lines().bounds.Size() - text->Rectangle().Size();
            EXPECT_LE(std::max(overflow.x, overflow.y), 0.5f) << text->object->Path();
            EXPECT_GE(text->Lines().size, 30) << text->object->Path();
        }
    }
};

TEST_F(Gallery, EveryPageOpensFitsItsTextsAndClosesOnShortAndTallScreens) {
    Scenes::LoadNow("Gallery");
    for (const int height : {960, 1260}) {
        Screen::SetWindowSize({540, height});
        // The new window size must pass through a frame before the buttons are tapped and sizes
        // measured.
        Step();
        for (const std::string page : {"Controls", "Surfaces", "Popup", "Widgets", "Motion"}) {
            Tap("Show" + page);
            ExpectComfortable(*Scenes::FindObject("Canvas/" + page));
            Tap("Close");
            // A page must be gone after closing, or it could cover the button for the next one.
            EXPECT_FALSE(Scenes::FindObject("Canvas/" + page));
        }
    }
}

}  // namespace

}  // namespace engine
