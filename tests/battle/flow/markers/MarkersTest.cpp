/*
 * Tests the markers that point at targets outside the view. Each marker is created under an id
 * with a kind and a target, and on the next steps the manager places it on the screen's border,
 * turns its arrow, scales it and decides whether it may show. Markers compete for five places, so
 * one marker's visibility depends on the others.
 */
#include "battle/flow/markers/TargetLocationItem.h"
#include "battle/flow/markers/TargetLocationManager.h"
#include "support/WindowTest.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {
namespace {

using enum TargetLocationType;
using Markers = TargetLocationManager;

class MarkersTest : public WindowTest {
protected:
    MarkersTest() {
        AddEntities("TargetLocationDataManager: {PrefabComponent: '@Markers/Marker'}");
        Spawn("Camera:");
        Show("/Markers: {from: Markers/Panel}");
    }

    static Ref<SceneObject> At(Vec3 position) {
        const Ref<SceneObject> target = SceneObject::Create("Target");
        target->transform->SetPosition(position);
        return target;
    }

    static bool Shows(const std::string& id) {
        return Markers::GetItem(id)->object->Get<ShowableComponent>()->IsShow();
    }
};

TEST_F(MarkersTest, AMarkerSitsOnTheEdgeThatItsTargetLiesBeyond) {
    // The border lies at 87.5% of the half screen around the centre (540, 960): 540 + 472.5 =
    // 1012.5 and 960 + 840 = 1800. The diagonal target meets the side first, at 472.5 both left
    // and up. The last two targets are behind the camera; the one straight behind goes to the
    // bottom.
    const struct {
        Vec3 target;
        Vec2 place;
        Vec2 heading;
        float scale;
    } cases[] = {
        {{6, 0, 2}, {1012.5f, 960}, {1, 0}, 1},        {{0, 20, 2}, {540, 1800}, {0, 1}, 0.7f},
        {{0, -9.6f, 7.2f}, {540, 120}, {0, -1}, 0.8f}, {{-4, 4, 2}, {67.5f, 1432.5f}, {-0.7071f, 0.7071f}, 1},
        {{1, 0, -8}, {1012.5f, 960}, {1, 0}, 1},       {{0, 0, -8}, {540, 120}, {0, -1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Markers::CreateItem("one", Quest, At(c.target));
        Step(2);
        const Ref<Transform> marker = Markers::GetItem("one")->transform;
        EXPECT_TRUE(Shows("one"));
        EXPECT_LT(Distance(marker->Position(), Vec3(c.place, 0)), 0.1f);
        EXPECT_LT(Distance(marker->Find("View/Arrow")->Up(), Vec3(c.heading, 0)), 0.01f);
        EXPECT_NEAR(marker->LocalScale().x, c.scale, 0.001f);
    }
    // This target is in view, so its marker hides. Reusing the id "one" throughout must not pile
    // up markers, hence the count of 1.
    Markers::CreateItem("one", Quest, At({0, 0, 10}));
    Step();
    EXPECT_FALSE(Shows("one"));
    EXPECT_EQ(Scenes::FindAll<TargetLocationItem>().size(), 1u);
}

TEST_F(MarkersTest, FiveShowByKindAndThenByDistance) {
    // Quests go first however far away they are, so 90 and 80 take two of the five places and the
    // nearest three buildings get the rest.
    for (const int distance : {50, 10, 40, 20, 30}) {
        Markers::CreateItem(std::to_string(distance), Building, At({distance, 0, 1}));
    }
    const Ref<SceneObject> farQuest = At({90, 0, 1});
    Markers::CreateItem("far", Quest, farQuest);
    Markers::CreateItem("near", Quest, At({80, 0, 1}));
    Step();
    for (const char* id : {"far", "near", "10", "20", "30"}) EXPECT_TRUE(Shows(id)) << id;
    for (const char* id : {"40", "50"}) EXPECT_FALSE(Shows(id)) << id;

    // One quest loses its target and the other is removed by id; both ways free a place.
    DestroyNow(farQuest);
    Markers::DestroyItem("near");
    Step();
    EXPECT_TRUE(Shows("40"));
    EXPECT_FALSE(Markers::GetItem("near"));
    EXPECT_THAT(errors, testing::Contains("far - targetGameObject is destroyed"));
}

}  // namespace
}  // namespace brimhold
