/*
 * Checks how YAML templates become objects: inheritance, references, bound events and error
 * reports. A sample component with one field of each interesting kind is registered so that the
 * YAML can name it. Tests add templates as text, then either spawn or instantiate a copy or ask
 * for the template itself, and compare fields and hierarchy. References are compared by identity,
 * since a copy pointing back into its template would hold equal values.
 */
#include "engine/scene/Templates.h"

#include "engine/base/DeveloperMode.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

enum class Mood { Calm, Cross };
ENGINE_ENUM(Mood, Calm, Cross)

struct Trick {
    virtual ~Trick() = default;
    ENGINE_RECORD(Trick, ())
};

struct Leap : Trick {
    Ref<Transform> onto;
    ENGINE_DERIVED_RECORD(Leap, Trick, (onto))
};
// Registration lets YAML pick the concrete type by name inside a list of base pointers. It does
// not make the type a component, which one of the error cases relies on.
ENGINE_REGISTER(Leap)

class Sample : public Component {
public:
    void Gain(int amount) { count += amount; }

    int count = 0;
    Mood mood = Mood::Calm;
    Color color;
    // Optional, so that a list written as empty can be told from one not written at all.
    std::optional<std::vector<int>> list;
    // Keeps the order of writing: 9 stays before 2, and overriding the value of 2 leaves it in its
    // place.
    OrderedMap<int, std::string> names;
    Ref<Sample> other;
    std::vector<std::unique_ptr<Trick>> tricks;
    SceneEvent<int> onScore;

    ENGINE_COMPONENT(Sample, Component, (count, mood, color, list, names, other, tricks, onScore))
};
ENGINE_REGISTER(Sample)
ENGINE_OPERATIONS(Sample, Gain)

using TemplatesTest = EngineTest;

std::vector<std::string> ChildNames(Ref<SceneObject> object) {
    std::vector<std::string> names;
    for (const Ref<Transform>& child : object->transform->Children()) names.push_back(child->object->name);
    return names;
}

// Fields merge one by one: count becomes 5 while mood stays Cross from the base. "Sample#2"
// addresses the second component of that type, and "/Body/Hand" reaches a nested child without
// repeating its parents. The hand therefore gets count 3 but keeps the inherited colour, whose
// last byte 80 is an alpha of 128.
TEST_F(TemplatesTest, ATemplateExtendsAndOverridesAnother) {
    AddTemplate("Base", R"(
tag: Base
Sample: {count: 1, mood: Cross, names: {9: nine, 2: two}}
Sample#2:
/Body: {/Hand: {Sample: {count: 2, color: "#FF000080"}}}
/Hat:
/Cheats: {developer: true}
)");
    const Ref<SceneObject> copy = Spawn(R"(
from: Base
Sample: {count: 5, list: [], names: {2: deux}}
Sample#2: remove
/Body/Hand: {Sample: {count: 3}}
/Hat: remove
/Shadow: {before: Body}
)");
    const Ref<Sample> top = copy->Get<Sample>(), hand = copy->transform->Find("Body/Hand")->object->Get<Sample>();
    EXPECT_EQ(copy->tag, "Base");
    // Hat was removed and Cheats is left out while developer mode is off; Shadow comes first
    // because it asked to stand before Body.
    EXPECT_THAT(ChildNames(copy), ElementsAre("Shadow", "Body"));
    EXPECT_EQ(copy->GetAll<Sample>().size(), 1u);
    EXPECT_EQ(std::pair(top->count, top->mood), std::pair(5, Mood::Cross));
    EXPECT_THAT(top->names, ElementsAre(testing::Pair(9, "nine"), testing::Pair(2, "deux")));
    EXPECT_EQ(std::pair(hand->count, hand->color), std::pair(3, Color::FromBytes(255, 0, 0, 128)));
    EXPECT_TRUE(top->list && !hand->list);

    DeveloperMode::Set(true);
    EXPECT_THAT(ChildNames(Templates::Named("Base")), ElementsAre("Body", "Hat", "Cheats"));
}

// Egg and Hen refer to each other with "@", which has to load without endless recursion. A "/"
// means the root of the template it is written in: in Wing's Tip it becomes Right, but in Hen's
// override of Right it becomes the hen.
TEST_F(TemplatesTest, InnerReferencesFollowTheCopyAndTemplateReferencesDoNot) {
    AddTemplate("Egg", "Sample: {other: '@Hen'}");
    AddTemplate("Wing", "{Sample: , /Tip: {Sample: {other: /}}}");
    AddTemplate("Hen", R"(
Sample: {other: "@Egg", tricks: {Leap: {onto: Right/Tip}}}
/Left: {from: Wing}
/Right: {from: Wing, Sample: {other: /}}
)");
    const Ref<Sample> original = Templates::Named("Hen")->Get<Sample>();
    // Instantiating a component copies its whole object and returns the matching component of the
    // copy.
    const Ref<Sample> hen = Instantiate(original, {}, Placement{{1, 2, 3}});
    const auto at = [&](const char* path) { return hen->transform->Find(path)->object->Get<Sample>(); };

    EXPECT_TRUE(at("Right/Tip")->other == at("Right"));
    EXPECT_TRUE(at("Right")->other == hen);
    EXPECT_TRUE(dynamic_cast<Leap&>(*hen->tricks.at(0)).onto == at("Right/Tip")->transform);
    EXPECT_TRUE(hen->other->object->IsTemplate());
    // The way through Egg leads back to the template Hen, not to the copy, because "@" references
    // are not remapped.
    EXPECT_TRUE(hen->other->other == original);
    EXPECT_EQ(at("Left")->transform->Position(), Vec3(1, 2, 3));
    // Root, Left, Right and the two Tips make five; samples inside templates are not found, even
    // when inactive ones are included.
    EXPECT_EQ(Scenes::FindAll<Sample>(Include::Inactive).size(), 5u);
}

TEST_F(TemplatesTest, BoundEventsCallTheCopyWithAConstantOrTheirOwnArgument) {
    const Ref<SceneObject> copy = Spawn(R"(
Sample:
  onScore: [Sample.Gain, {call: Sample.Gain, on: Child, with: 10}, {call: SceneObject.SetActive, with: false}]
/Child: {Sample: }
)");
    const auto samples = copy->GetAllInChildren<Sample>();
    // The first call passes on the raised 3, the second replaces it with its constant 10 on the
    // child, and the third switches the copy off.
    samples[0]->onScore.Raise(3);
    EXPECT_EQ(samples[0]->count, 3);
    EXPECT_EQ(samples[1]->count, 10);
    EXPECT_FALSE(copy->IsActive());

    DestroyNow(samples[1]->object);
    // The call bound to the destroyed child is skipped. The root's own still adds 1 to its 3,
    // although the object is inactive by now.
    samples[0]->onScore.Raise(1);
    EXPECT_EQ(samples[0]->count, 4);
}

TEST_F(TemplatesTest, BadContentIsOneErrorWithItsPlaceAndLeavesNothingBehind) {
    // Places are file, line and column, both counted from 1. An unknown field is reported where
    // its value starts: in "Sample: {cuont: 1}" the 1 stands in column 17. Texts may be cut short,
    // because only a substring is matched.
    const struct {
        const char* yaml;
        const char* error;
    } cases[] = {
        {"Sample: {count: 1\n/A:", "Bad.yaml:2:3: "},
        {"/A:\n/A:", "Bad.yaml:2:1: '/A' is written twice"},
        {"/A: &a {/B: *a}", "Bad.yaml:1:13: an alias cannot"},
        {"/A:\n  Smaple: {}", "Bad.yaml:2:11: unknown type 'Smaple'"},
        {"Leap: {}", "Bad.yaml:1:7: 'Leap' is no Component"},
        {"Sample: {cuont: 1}", "Bad.yaml:1:17: unknown field 'cuont'"},
        {"positon: 1", "Bad.yaml:1:10: unknown field 'positon'"},
        {"Sample: {count: 1.5}", "Bad.yaml:1:17: expected a whole number"},
        {"Sample: {count: 99999999999}", "Bad.yaml:1:17: expected a whole number"},
        {"Sample: {mood: Sad}", "Bad.yaml:1:16: unknown value 'Sad'"},
        {"layer: Sky", "Bad.yaml:1:8: unknown layer 'Sky'"},
        {"Sample: {other: Nobody}", "Bad.yaml:1:17: there is no object 'Nobody'"},
        {"{Sample: {other: A}, /A: }", "Bad.yaml:1:18: 'A' has no"},
        {"Sample: {other: '@Missing'}", "Bad.yaml:1:17: there is no asset Templates/Missing.yaml"},
        {"from: ../Scenes/Main", "Bad.yaml:1:7: there is no asset"},
        {"Sample: {onScore: Sample.Lose}", "Bad.yaml:1:19: unknown operation"},
        {"Sample: {onScore: SceneObject.SetActive}", "Bad.yaml:1:19: SceneObject.SetActive needs a bool"},
        {"/A/B: {}", "Bad.yaml:1:7: there is no child 'A'"},
        {"from: Ring", "Ring.yaml:2:9: the template 'Bad' includes itself"},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh engine, since the same template names are added again and the
        // object count must start from nothing.
        Restart();
        // Ring is harmless unless Bad includes it; then the loop is reported at the place in Ring
        // that closes it.
        AddTemplate("Ring", "/Inner:\n  from: Bad");
        AddTemplate("Bad", c.yaml);
        EXPECT_THAT([] { Templates::Named("Bad"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.error)));
        // Objects built before the error was met must be gone too, not only the one that failed.
        EXPECT_EQ(SceneGraph::ObjectCount(), 0) << c.yaml;
    }
}

}  // namespace
}  // namespace engine
