/*
 * Turns nodes into plain values: booleans, numbers, strings, vectors, rotations and colours.
 * Numbers share one template that parses the whole text, and vectors share another that sends each
 * axis back through the float reader. Text that does not fit throws a `ContentError` carrying the
 * node's place, so callers get no error code to check.
 */
#include "engine/content/Content.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/content/Palette.h"

namespace engine::detail {
namespace {

template <class Number>
void ReadNumber(Number& value, const ContentNode& node) {
    const std::string& text = node.Text();
    const char* const end = text.data() + text.size();
    // `from_chars` refuses a leading plus, so it is stepped over: "+5" reads as 5.
    const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, value);
    // The whole text must be used up: "12px" stops at the "p" and fails, as does "1.5" for an int.
    // For floating types `from_chars` also accepts "inf" and "nan", which the finite check turns
    // away.
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(value))) {
        node.Fail(fmt::format("expected a {}number, not '{}'", std::is_integral_v<Number> ? "whole " : "", text));
    }
}

template <class Vector>
void ReadVector(Vector& value, const ContentNode& node) {
    if (node.IsText()) {
        value = Vector(node.As<float>());
        return;
    }
    // An empty node counts as zero items, so it fails here instead of giving a zero vector.
    if (std::ssize(node.Items()) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int axis = 0; axis < Vector::length(); ++axis) node.Items()[axis].ReadInto(value[axis]);
}

}  // namespace

void ReadPlain(bool& value, const ContentNode& node) {
    if (node.Text() != "true" && node.Text() != "false") FailUnknown(node, "value", node.Text(), {"true", "false"});
    value = node.Text() == "true";
}

void ReadPlain(int& value, const ContentNode& node) {
    ReadNumber(value, node);
}

void ReadPlain(std::uint32_t& value, const ContentNode& node) {
    ReadNumber(value, node);
}

void ReadPlain(std::int64_t& value, const ContentNode& node) {
    ReadNumber(value, node);
}

void ReadPlain(float& value, const ContentNode& node) {
    ReadNumber(value, node);
}

void ReadPlain(double& value, const ContentNode& node) {
    ReadNumber(value, node);
}

void ReadPlain(std::string& value, const ContentNode& node) {
    value = node.Text();
}

void ReadPlain(Vec2& value, const ContentNode& node) {
    ReadVector(value, node);
}

void ReadPlain(Vec3& value, const ContentNode& node) {
    ReadVector(value, node);
}

void ReadPlain(Vec4& value, const ContentNode& node) {
    ReadVector(value, node);
}

void ReadPlain(Quat& value, const ContentNode& node) {
    // Goes through Vec3, so a single number sets the same angle on all three axes.
    value = FromEuler(node.As<Vec3>());
}

void ReadPlain(Color& value, const ContentNode& node) {
    const std::string& text = node.Text();
    const std::optional<Color> color = text.starts_with('#') ? Color::Parse(text) : Palette::Find(text);
    if (!color) node.Fail(fmt::format("expected a colour such as \"#FF8800\" or one of the palette, not '{}'", text));
    value = *color;
}

void FailUnknown(const ContentNode& at, std::string_view what, std::string_view name,
                 const std::vector<std::string_view>& known) {
    at.Fail(fmt::format("unknown {} '{}' (known: {})", what, name, fmt::join(known, ", ")));
}

std::pair<ContentNode, ContentNode> SplitTyped(const ContentNode& node) {
    // A bare name gets an empty fields node, which reads as a map without entries and leaves the
    // type's defaults in place.
    if (node.IsText()) return {node, {}};
    if (node.Entries().size() != 1) node.Fail("expected one type name with its fields");
    return {node.Entries()[0].KeyNode(), node.Entries()[0]};
}

}  // namespace engine::detail
