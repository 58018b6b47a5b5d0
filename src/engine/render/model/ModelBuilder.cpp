/*
 * Turns a model's file into finished pieces by walking its tree of parts. `AddFile` settles the
 * palette, `AddPart` repeats a part for each mirrored side and placement, and `AddCopy` adds the
 * shape, the nested model and the child parts of one copy, which leads back to `AddFile` and
 * `AddPart`. `AddSolid` ends each branch by colouring, deforming and placing a solid. What a part
 * sets travels down in a `Context` and does not reach its siblings.
 */
#include "engine/render/model/ModelBuilder.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/Gradient.h"
#include "engine/render/model/ModelPart.h"
#include "engine/render/model/Solid.h"

namespace engine {
namespace {

using Palette = OrderedMap<std::string, Color>;

/// Rounds off bevels and the sides of a hexagon, but not the corners of a box.
constexpr float SmoothCreaseDegrees = 65;
/// A piece with a smaller radius is a detail, such as an eye, which gets no shadow or outline unless it asks.
constexpr float DetailRadius = 0.13f;
constexpr int MostTriangles = 200'000;

/// "#RRGGBB" or a name from the palette, either of which may end in a brightness: "cloth*0.8".
Color ReadColor(const ContentNode& node, const Palette& palette) {
    const std::string& text = node.Text();
    const size_t star = text.find('*');
    const std::string name = text.substr(0, star);
    // The palette is asked first, so a name in it wins over the same text read as a colour.
    const Color* named = palette.Find(name);
    const std::optional<Color> color = named ? *named : Color::Parse(name);
    if (!color) node.Fail(fmt::format("'{}' is neither in the palette nor a colour such as \"#FF8800\"", name));
    if (star == std::string::npos) return *color;

    char* end = nullptr;
    const float brightness = std::strtof(&text[star + 1], &end);
    // Text left after the number, as in "cloth*0.8x", fails, and so does "cloth*", which reads as
    // zero.
    if (*end != '\0' || brightness <= 0) node.Fail("expected a brightness after the star");
    // Brightness must not change the opacity, so the alpha is put back.
    return (*color * brightness).WithAlpha(color->a);
}

std::vector<Color> ReadGradient(const ContentNode& node, const Palette& palette) {
    if (node.IsText()) return {ReadColor(node, palette)};
    std::vector<Color> stops;
    for (const ContentNode& stop : node.Items()) stops.push_back(ReadColor(stop, palette));
    return stops;
}

/// Chance depends on where a thing stands, so that editing one part of a file does not reshuffle the others.
RandomGenerator RandomAt(Vec3 position, int seed) {
    auto mixed = static_cast<uint64_t>(seed);
    // Positions count in hundredths, so 1.234 adds 123. Things closer than that can draw the same
    // numbers unless their seeds differ.
    for (int axis = 0; axis < 3; ++axis) mixed = mixed * 1'000'003 + uint64_t(RoundToInt(position[axis] * 100));
    return RandomGenerator(mixed);
}

// The unmirrored side comes first. Mirroring in both axes gives four sides, not three.
std::vector<Vec3> MirrorSigns(ModelPart::Mirror mirror) {
    switch (mirror) {
        case ModelPart::Mirror::x: return {{1, 1, 1}, {-1, 1, 1}};
        case ModelPart::Mirror::z: return {{1, 1, 1}, {1, 1, -1}};
        case ModelPart::Mirror::xz: return {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
        default: return {{1, 1, 1}};
    }
}

std::string OppositeBone(std::string bone) {
    // "ArmL" becomes "ArmR". Any bone whose name ends in a capital L or R counts as one of a pair.
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

/// How far along its gradient each point of a solid lies.
std::vector<float> GradientPlaces(const Solid& solid, ModelPart::Along along) {
    // For `out` the distance from the vertical axis counts. The other values of `Along` index a
    // coordinate, so their numbers must match the axes.
    std::vector<float> places;
    for (const Vec3& point : solid.points)
        places.push_back(along == ModelPart::Along::out ? Length(Flat(point)) : point[static_cast<int>(along)]);
    const auto [first, last] = std::ranges::minmax(places);
    // Heights of 1, 2 and 3 become 0, 0.5 and 1.
    for (float& place : places) place = InverseLerp(first, last, place);
    return places;
}

// An amount of 0.1 gives a factor between 0.9 and 1.1.
float Wobble(RandomGenerator& random, float amount) {
    return 1 + random.Range(-amount, amount);
}

}  // namespace

/// What a part inherits from those around it.
struct ModelBuilder::Context {
    // Leads from the part's space to the model's.
    Mat4 matrix{1};
    // True within an odd number of mirrorings in x, where left and right bones trade places.
    bool swapsSides = false;
    Palette palette;
    std::vector<Color> gradient{Color::White};
    float brightness = 1;
    std::string bone;
    float glow = 0;
    bool flat = false;
    // Unset means that no part has decided, and `AddSolid` goes by the size of the piece.
    std::optional<bool> shadow, outline;

    void Take(const ModelPart& part) {
        // Entries take effect one by one, so one may build on an earlier one or on the inherited
        // colour of its own name. The palette comes before the part's colour, which may use it.
        for (const ContentNode& entry : part.palette.Entries()) {
            const Color color = ReadColor(entry, palette);
            palette[entry.Key()] = color;
        }
        if (!part.color.IsEmpty()) gradient = ReadGradient(part.color, palette);
        bone = part.bone.value_or(bone);
        glow = part.glow.value_or(glow);
        flat = part.flat.value_or(flat);
        if (part.shadow) shadow = part.shadow;
        if (part.outline) outline = part.outline;
    }
};

Model ModelBuilder::Build(std::string_view name) {
    ModelBuilder builder;
    builder.AddFile(name, {});
    return std::move(builder.model);
}

// Each file is loaded once per build, however often it is placed.
const ContentNode& ModelBuilder::File(std::string_view name) {
    if (const auto loaded = files.find(name); loaded != files.end()) return loaded->second;
    return files.emplace(name, ContentFiles::LoadExtended(Folder, name)).first->second;
}

// A file is itself a part, except that its palette gives way to the colours of whatever places it.
void ModelBuilder::AddFile(std::string_view name, Context context) {
    // A copy, because the palette is erased below and a later placement of the same file needs it
    // again.
    ContentNode root = File(name);
    // Holds the files now being read, from the outermost inwards. A model may appear twice side by
    // side, but not inside itself.
    if (!AddUnique(openFiles, name)) root.Fail("the model contains itself");
    if (const ContentNode* palette = root.Find("palette")) {
        for (const ContentNode& entry : palette->Entries()) {
            if (context.palette.contains(entry.Key())) continue;
            const Color color = ReadColor(entry, context.palette);
            context.palette[entry.Key()] = color;
        }
        // Otherwise `Take` would read the palette again and override the colours of whatever
        // places the file.
        root.Erase("palette");
    }
    AddPart(root, context);
    openFiles.pop_back();
}

void ModelBuilder::AddParts(const ContentNode& parts, const Context& context) {
    // Parts may come as a map or a list. Lists within lists are flattened, and empty entries are
    // skipped.
    for (const ContentNode& part : parts.IsMap() ? parts.Entries() : parts.Items()) {
        if (part.IsList()) {
            AddParts(part, context);
        } else if (!part.IsEmpty()) {
            AddPart(part, context);
        }
    }
}

void ModelBuilder::AddPart(const ContentNode& source, const Context& parent) {
    const auto part = source.As<ModelPart>();
    const std::optional<Solid> solid = part.MakeSolid(source);
    if (!solid && part.model.IsEmpty() && part.parts.IsEmpty()) source.Fail("a part needs a shape, a model or parts");
    if (!part.model.IsEmpty()) ContentFiles::RequireAsset(part.model, Folder, ".yaml");

    Context context = parent;
    context.Take(part);
    for (const Vec3& signs : MirrorSigns(part.mirror)) {
        // The mirror applies in the parent's space, before the placement, so a part at x = 2 gets
        // its twin at x = -2 rather than being flipped where it stands.
        const Mat4 side = glm::scale(parent.matrix, signs);
        // Mirroring an already mirrored part in x restores its sides; mirroring in z leaves them
        // alone.
        context.swapsSides = parent.swapsSides != (signs.x < 0);
        // Each side of a mirror scatters in its own way, and so does each part that scatters over the same ground.
        RandomGenerator random = RandomAt(side * Vec4(part.scatter ? part.scatter->area.x : 0, 0, 1, 1),
                                          part.seed * 1000 + (part.scatter ? part.scatter->count : 0));
        for (const Mat4& placement : part.Placements(random)) {
            context.matrix = side * placement;
            AddCopy(part, solid ? &*solid : nullptr, context);
            // Checked after each copy, so that nested repeats stop soon after passing the limit
            // and not once they are all built.
            if (model.triangleCount > MostTriangles) source.Fail("the model has too many triangles");
        }
    }
}

// Takes the context by value: the varied brightness holds for everything inside this copy but not
// for the next one.
void ModelBuilder::AddCopy(const ModelPart& part, const Solid* solid, Context context) {
    // Column 3 of the matrix is the position, so copies in different places vary differently.
    RandomGenerator random = RandomAt(context.matrix[3], part.seed);
    context.brightness *= Wobble(random, part.vary);
    if (solid) AddSolid(part, *solid, context);
    if (!part.model.IsEmpty()) AddFile(part.model.Text(), context);
    AddParts(part.parts, context);
}

// Takes the solid by value, since it is deformed here and the other copies need it unchanged.
void ModelBuilder::AddSolid(const ModelPart& part, Solid solid, const Context& context) {
    // The other seed keeps this from repeating the numbers that `AddCopy` drew at the same place.
    RandomGenerator random = RandomAt(context.matrix[3], part.seed + 1);
    std::vector<Color> colors;
    // Gradient places are taken before `Deform`, so colours follow the original shape. Mottling
    // varies each point, speckling each face.
    for (const float place : GradientPlaces(solid, part.along)) {
        const Color color = GradientAt(context.gradient, place);
        colors.push_back((color * (context.brightness * Wobble(random, part.mottle))).WithAlpha(color.a));
    }
    std::vector<float> faceBrightness(solid.faces.size());
    for (float& brightness : faceBrightness) brightness = Wobble(random, part.speckle);

    // Raises the solid until its lowest point lies at the part's origin: a box from -0.5 to 0.5
    // goes up by 0.5. This too is measured before `Deform`.
    const float lift = part.on.IsEmpty() ? 0 : -solid.Bounds().first.y;
    part.Deform(solid, random);
    // The lift acts before the matrix, so it follows the part's own upward axis even when the part
    // is tilted.
    solid.Apply(glm::translate(context.matrix, Vec3(0, lift, 0)));

    ModelPiece piece = ModelPiece::From(solid, context.flat ? 0 : SmoothCreaseDegrees, colors, faceBrightness);
    const bool hasBulk = piece.radius >= DetailRadius && !piece.isTranslucent && !part.plane && !part.disc;
    piece.glow = context.glow;
    // A part's explicit choice, or an inherited one, wins over the piece's size, so even a small
    // detail can have a shadow or an outline.
    piece.castsShadow = context.shadow.value_or(hasBulk);
    piece.isOutlined = context.outline.value_or(hasBulk);
    model.Add(context.swapsSides ? OppositeBone(context.bone) : context.bone, std::move(piece));
}

}  // namespace engine
