/*
 * Builds models from YAML text and inspects the resulting limbs and pieces. Tests provide the text
 * as an asset under Models/, ModelBuilder turns it into a Model, and geometric helpers measure
 * volume and closedness from the triangles. Besides single shapes, the tests cover copying,
 * mirroring, variants that override another model, and the messages of faulty input. The last test
 * builds the models listed among the assets themselves.
 */
#include "engine/render/model/Model.h"

#include <map>

#include "engine/platform/Assets.h"
#include "engine/render/model/ModelBuilder.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Models : public EngineTest {
protected:
    static void Write(const std::string& name, std::string yaml) {
        Assets::Provide("Models/" + name + ".yaml", std::move(yaml));
    }
    // The text is stored under the name Test on each call, replacing the one before. The fault
    // cases rely on that name, both for the path in the message and for a model that contains
    // itself.
    static Model Build(std::string yaml) {
        Write("Test", std::move(yaml));
        return ModelBuilder::Build("Test");
    }
    // Looks at the first limb only, and at(0) throws if the model has none.
    static std::vector<ModelPiece> Pieces(std::string yaml) { return Build(std::move(yaml)).limbs.at(0).pieces; }
};

/// Negative for a piece that is inside out.
float Volume(const ModelPiece& piece) {
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a·(b×c)/6. Over a
    // closed surface the parts outside the solid cancel out, so the origin may lie anywhere.
    float volume = 0;
    for (const ModelPiece::Triangle& triangle : piece.triangles) {
        const auto corner = [&](int index) { return piece.points[triangle.points[index]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// Every edge is walked once in each direction.
bool IsClosed(const ModelPiece& piece) {
    // Keys are ordered pairs of point indices, so a to b and b to a are counted apart.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (const ModelPiece::Triangle& triangle : piece.triangles)
        for (int corner = 0; corner < 3; ++corner)
            ++edges[{triangle.points[corner], triangle.points[(corner + 1) % 3]}];
    // A count of two means neighbouring triangles with opposite winding or a doubled face, and a
    // missing reverse edge means a hole.
    return std::ranges::all_of(edges, [&](const auto& edge) {
        return edge.second == 1 && edges.contains({edge.first.second, edge.first.first});
    });
}

TEST_F(Models, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the dimensions. The capsule's 4 is its full height: a cylinder of
    // length 2 gives 2π and the two caps 4π/3, together 10π/3. The tube is a cylinder of length 2
    // and a cone of length 3, 2π + π. The last extrusion narrows from 2x2 to 1x1 on both faces,
    // two frustums of 7/6 each. The negative scale must still give a positive volume, so its
    // winding has to be turned round.
    const struct {
        const char* shape;
        float volume;
        bool isConvex;
    } cases[] = {
        {"box: [1, 2, 3]", 6, true},
        {"box: 2, bevel: 0.1", 7.885f, true},
        {"box: 2, scale: [-1, 1, 1]", 8, true},
        {"box: 2, taper: [0, 1]", 4, true},
        {"wedge: [1, 2, 3]", 3, true},
        {"roof: [1, 2, 3]", 3, true},
        {"sphere: 1", 4 * Pi / 3, true},
        {"dome: 1", 2 * Pi / 3, true},
        {"cylinder: [1, 2]", 2 * Pi, true},
        {"cone: [1, 3]", Pi, true},
        {"capsule: [1, 4]", 10 * Pi / 3, true},
        {"torus: [2, 0.5]", Pi * Pi, false},
        {"torus: [2, 0.5], arc: 180", Pi * Pi / 2, false},
        {"lathe: [[1, 0], [0, 1], [1, 2]]", 2 * Pi / 3, false},
        {"tube: [[0, 0, 0, 1], [0, -2, 0, 1], [0, -5, 0, 0]]", 3 * Pi, true},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6, false},
        {"extrude: [[0, 0], [2, 0], [2, 2], [0, 2]], depth: 1, bevel: 0.5", 7.0f / 3, true},
    };
    for (const auto& c : cases) {
        const ModelPiece piece = Pieces(std::string("{sides: 40, ") + c.shape + "}").at(0);
        EXPECT_TRUE(IsClosed(piece)) << c.shape;
        // Forty flat sides enclose slightly less than the round shape, which the 3 percent allows
        // for. An inside-out piece fails here because its volume is negative.
        EXPECT_NEAR(Volume(piece), c.volume, c.volume * 0.03f) << c.shape;
        EXPECT_EQ(piece.isConvex, c.isConvex) << c.shape;
    }
}

TEST_F(Models, GroundFacesUpAndStaysLevelWhenRoughened) {
    for (const char* shape : {"{plane: 4, cells: 3, rough: 0.2}", "{disc: 1}", "{disc: 1, hole: 0.5}"}) {
        const ModelPiece piece = Pieces(shape).at(0);
        EXPECT_FALSE(piece.castsShadow);
        // A plane with y of 1 is level and faces up, so roughening may not tilt a triangle.
        for (const ModelPiece::Triangle& triangle : piece.triangles) EXPECT_FLOAT_EQ(triangle.plane.y, 1) << shape;
    }
}

TEST_F(Models, AMirroredLimbGoesOnTheOppositeBone) {
    // The part stands on the given point, which puts the centre of a unit box at y 0.5. Mirroring
    // negates x and swaps the R at the end of the bone name for L, giving a second limb.
    const Model model = Build("{mirror: x, parts: [{box: 1, on: [2, 0, 0], bone: ArmR}]}");
    ASSERT_EQ(model.limbs.size(), 2);
    EXPECT_EQ(model.limbs[0].bone, "ArmR");
    EXPECT_EQ(model.limbs[0].pieces.at(0).centre, Vec3(2, 0.5f, 0));
    EXPECT_EQ(model.limbs[1].bone, "ArmL");
    EXPECT_EQ(model.limbs[1].pieces.at(0).centre, Vec3(-2, 0.5f, 0));
}

TEST_F(Models, CopiesMultiplyAndAScatterKeepsToItsAreaAndSpacing) {
    // The ways of copying multiply: 2 positions, 3 around, 5 repeats and 4 from mirroring on two
    // axes make 120.
    EXPECT_EQ(Pieces("{box: 1, at: [[1, 0, 0], [2, 0, 0]], around: 3, repeat: {count: 5}, mirror: xz}").size(), 120);

    const std::vector<ModelPiece> stones =
        Pieces("{sphere: 0.1, at: [10, 0, 0], scatter: {count: 12, area: [4, 20], spacing: 1.5}}");
    ASSERT_EQ(stones.size(), 12);
    for (const ModelPiece& stone : stones) {
        EXPECT_NEAR(stone.centre.x, 10, 2.01f);
        // The stone itself is at distance 0 and is counted, so 1 means no other is closer than the
        // spacing. The bounds here and above leave 0.01 for rounding.
        const auto isNear = [&](const ModelPiece& other) { return Distance(other.centre, stone.centre) < 1.49f; };
        EXPECT_EQ(std::ranges::count_if(stones, isNear), 1);
    }
}

TEST_F(Models, AVariantRecoloursItsOwnPartsAndTheModelsInsideIt) {
    Write("Flag", "{palette: {team: '#0000FF'}, box: 1, color: team*0.5}");
    Write("Tower", R"(
palette: {team: "#00FF00"}
parts:
  door: {box: 1}
  roof: {cone: 1, color: team}
  flag: {model: Flag})");
    // The null removes the inherited door, which leaves the roof first and the flag second. The
    // new team colour must also reach Flag, although that model has a palette of its own.
    const std::vector<ModelPiece> pieces = Pieces("{from: Tower, palette: {team: '#FF0000'}, parts: {door: ~}}");
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].vertices[0].color, Color::Red);
    // Multiplying the red by 0.5 halves the colour channels and leaves alpha at 1.
    EXPECT_EQ(pieces[1].vertices[0].color, (Color{0.5f, 0, 0, 1}));
}

TEST_F(Models, FaultsNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, color: mauve}", "'mauve'"}, {"{box: 1, sphere: 1}", "one shape"},
        {"{at: [0, 1, 0]}", "needs a shape"},  {"{sphere: 1, sides: 2}", "3 sides"},
        {"{lathe: [[1, 0]]}", "too few"},      {"{model: Nowhere}", "no asset"},
        {"{model: Test}", "contains itself"},  {"{box: 1, colour: red}", "'colour'"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Build(fault.first); }, ThrowsMessage<ContentError>(testing::AllOf(
                                                     HasSubstr("Models/Test.yaml:1"), HasSubstr(fault.second))));
}

TEST_F(Models, EveryShippedModelBuilds) {
    const std::vector<std::string> paths = Assets::List("Models", ".yaml");
    // Without this, an empty list would let the loop pass without building anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Cuts the leading folder and the extension but keeps subfolders, so
        // Models/Units/Swordsman.yaml becomes Units/Swordsman.
        const size_t start = path.find('/') + 1;
        EXPECT_GT(Model::Named(path.substr(start, path.rfind('.') - start)).triangleCount, 0) << path;
    }
}

}  // namespace
}  // namespace engine
