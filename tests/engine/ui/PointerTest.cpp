/*
 * Checks which element a touch finds and which pointer events its listener hears. A small
 * component logs each event as a word, so the order of events is tested along with their presence.
 * Touches pass through the queued input as real ones do, while hit tests are also asked directly.
 * The last test compares the list of tap targets with the hit test itself.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/pointer/TapTargets.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using enum PointerEvent::Kind;
using testing::ElementsAre;

constexpr Vec2 Middle{540, 960};

struct TouchLog : Component, PointerListener {
    std::string heard;

    void OnPointerEnter(const Pointer&) override { heard += "enter "; }
    void OnPointerDown(const Pointer&) override { heard += "down "; }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnPointerClick(const Pointer&) override { heard += "click "; }
    void OnPointerExit(const Pointer&) override { heard += "exit "; }
};

class Touches : public UiTest {
protected:
    static Ref<TouchLog> Listen(std::string_view path) { return Scenes::FindObject(path)->Add<TouchLog>(); }
    // An empty name means that nothing was hit.
    static std::string NameAt(Vec2 point) { return HitTest(point) ? HitTest(point)->name : ""; }
};

TEST_F(Touches, StopAtTheTopmostElementThatCatchesThem) {
    const struct {
        const char* front;
        const char* expected;
    } cases[] = {
        {"RectTransform: {}, Image: {}", "Front"},
        {"RectTransform: {}, Button: {}", "Front"},
        {"RectTransform: {}, Image: {}, CanvasGroup: {alpha: 0, interactable: false}", "Front"},
        {"RectTransform: {at: [60, 0]}, Image: {}, rotation: [0, 0, 45]", "Front"},
        {"RectTransform: {}, Image: {}, rotation: [0, 180, 0]", "Front"},
        {"RectTransform: {}, Image: {}, /Child: {RectTransform: {}, Image: {}}", "Child"},
        {"RectTransform: {at: [60, 0]}, Image: {}", "Back"},
        {"RectTransform: {}, Text: {text: Hi}", "Back"},
        {"RectTransform: {}, Slider: {}", "Back"},
        {"RectTransform: {}, Image: {catchesPointer: false}", "Back"},
        {"RectTransform: {}, Image: {enabled: false}", "Back"},
        {"RectTransform: {}, Image: {}, active: false", "Back"},
        {"RectTransform: {}, Image: {}, scale: 0", "Back"},
        {"CanvasGroup: {catchesPointer: false}, /Child: {RectTransform: {}, Image: {}}", "Back"},
        {"RectTransform: {at: [200, 0]}, ClipArea: {}, /Child: {RectTransform: {size: 900}, Image: {}}", "Back"},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas =
            Show(std::string("/Back: {RectTransform: {}, Image: {}}\n/Front: {") + c.front + "}");
        EXPECT_EQ(NameAt(Middle), c.expected) << c.front;
        // Otherwise this canvas would stay and take part in the hit tests of the next case.
        DestroyNow(canvas);
    }
}

TEST_F(Touches, ReachCanvasesByOrderAndTheWorldsLast) {
    Spawn("{Camera: {}, position: [0, 5, -5], rotation: [45, 0, 0]}");
    // Spawned before the lower canvas, so its win comes from the order value and not from being
    // the latest.
    Spawn("{Canvas: {order: 1}, /High: {RectTransform: {size: 20}, Image: {}}}");
    Spawn("{Canvas: {}, /Low: {RectTransform: {size: 40}, Image: {}}}");
    Spawn("{Canvas: {space: World, size: 200}, scale: 0.01, /Sign: {RectTransform: {anchor: Fill}, Image: {}}}");
    EXPECT_EQ(NameAt(Middle), "High");
    // 15 is outside the 10 that High reaches from the middle, and inside the 20 of Low.
    EXPECT_EQ(NameAt(Middle + 15.0f), "Low");
    // The world canvas is 200 * 0.01 = 2 units wide, so its edge lies at 1: a height of 0.9 hits
    // and 1.1 misses.
    EXPECT_EQ(NameAt(Camera::Main()->WorldToScreen({0.9f, 0.9f, 0})), "Sign");
    EXPECT_EQ(NameAt(Camera::Main()->WorldToScreen({0.9f, 1.1f, 0})), "");
}

TEST_F(Touches, ATapOnAChildTellsTheNearestListenerInOrderEvenWhilePaused) {
    Show("/Outer: {RectTransform: {}, /Inner: {RectTransform: {}, /Picture: {RectTransform: {}, Image: {}}}}");
    const auto outer = Listen("Outer");
    const auto inner = Listen("Inner");
    Time::SetScale(0);
    // Queued without a frame of its own, so press and release arrive close together and neither
    // may be lost.
    Input::QueuePointer({Down, 0, Middle});
    Touch(Up, Middle);
    // The picture has no listener, so its parent hears the tap, and the outer one hears nothing
    // once a nearer one was found.
    EXPECT_EQ(inner->heard, "enter down up click exit ");
    EXPECT_EQ(outer->heard, "");
}

TEST_F(Touches, DoNotClickWhenTheyLeaveAreCancelledOrTurnIntoAScroll) {
    Show(R"(
/View:
  RectTransform: {size: 800}
  ScrollView: {content: Item}
  /Item: {RectTransform: {anchor: Top, size: [100, 2000]}}
)");
    const auto log = Listen("Item");
    // The item reaches only 50 to each side, so the finger leaves it. Leaving sends the exit
    // before the release and takes away the click.
    Drag(Middle, Middle + Vec2(200, 0));
    Touch(Up, Middle + Vec2(200, 0));
    EXPECT_EQ(std::exchange(log->heard, {}), "enter down exit up ");

    Touch(Down, Middle);
    Touch(Cancel, Middle);
    EXPECT_EQ(std::exchange(log->heard, {}), "enter down exit up ");

    // Here the finger is still over the tall item, but scrolling has claimed the touch, so the
    // item hears the same as for a cancelled one.
    Drag(Middle, Middle + Vec2(0, 200));
    Touch(Up, Middle + Vec2(0, 200));
    EXPECT_EQ(log->heard, "enter down exit up ");
}

TEST_F(Touches, ASecondFingerIsIgnoredAndADestroyedTargetIsForgotten) {
    Show("/A: {RectTransform: {}}\n/B: {RectTransform: {anchor: BottomLeft}}");
    Listen("A");
    const auto second = Listen("B");
    Touch(Down, Middle);
    // The first finger is still down on A, so a second one on B goes unheard.
    Touch(Down, {50, 50}, 1);
    Touch(Up, {50, 50}, 1);
    // Destroyed while pressed: the release that follows must not reach it, and the next tap has to
    // work as usual.
    DestroyNow(Scenes::FindObject("A"));
    Touch(Up, Middle);
    EXPECT_EQ(second->heard, "");

    TapAt({50, 50});
    EXPECT_EQ(second->heard, "enter down up click exit ");
}

TEST_F(Touches, OnlyWhatWouldAnswerCountsAsATapTarget) {
    Show(R"(
/Covered: {RectTransform: {}, Button: {}}
/Dimmer: {RectTransform: {anchor: Fill}, Button: {}}
/Panel:
  RectTransform: {size: [900, 1600]}
  Image:
  /Ok: {RectTransform: {anchor: Top}, Button: {}, /Label: {RectTransform: {}, Text: {text: Fine}}}
  /Dull: {RectTransform: {anchor: Left}, Button: {interactable: false}}
  /Faded: {RectTransform: {anchor: Right}, Button: {}, CanvasGroup: {alpha: 0}}
  /Away: {RectTransform: {at: [0, 3000]}, Button: {}}
)");
    std::vector<std::string> found;
    for (const auto& target : TapTargets::All()) {
        // The returned point must really hit the target. For Dimmer this means a point in the
        // margin around the panel, as its centre is covered.
        EXPECT_EQ(HitTest(target.point), target.object);
        found.push_back(target.object->name + ":" + target.text);
    }
    // Missing are the button under the dimmer, the one that is not interactable, the invisible one
    // and the one off the screen. Ok takes its text from the label inside it.
    EXPECT_THAT(found, ElementsAre("Dimmer:", "Ok:Fine"));
    // A label catches no touches itself, yet a point is found for it through its button.
    EXPECT_TRUE(TapTargets::PointOn(Scenes::FindObject("Label")));
}

}  // namespace

}  // namespace engine
