/*
 * Reads a lenient form of JSON and offers it as a tree of lightweight values. The text is first
 * rewritten to standard JSON, with special numbers, unusual escapes and raw control characters
 * translated, and then parsed by nlohmann::json. Each JsonValue points at one node of the parsed
 * tree and shares ownership of the root. The typed accessors return none for a value of another
 * kind, and AsDouble() undoes the translation of the special numbers.
 */
#include "save/json/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "save/json/JsonWriter.h"

namespace brimhold {
namespace {

using Json = nlohmann::ordered_json;

/// Standard JSON has no words for these, so they pass through the parser as strings.
constexpr std::pair<std::string_view, double> NamedNumbers[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"Infinity", std::numeric_limits<double>::infinity()},
    {"-Infinity", -std::numeric_limits<double>::infinity()},
    // Rounded to fifteen digits, the largest doubles lie just out of range.
    {"1.79769313486232E+308", std::numeric_limits<double>::max()},
    {"-1.79769313486232E+308", std::numeric_limits<double>::lowest()}};

/// Moves the string that `text` starts with to `standard`, in standard escapes.
void TranslateString(std::string_view& text, std::string& standard) {
    standard += '"';
    // Starts behind the opening quote.
    std::size_t i = 1;
    for (; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            // The character after a backslash is consumed with it, so an escaped quote does not
            // end the string. Only \0 and \a need translating, as standard JSON does not have
            // them.
            const char escape = text[++i];
            standard += escape == '0' ? "\\u0000" : escape == 'a' ? "\\u0007" : std::string{'\\', escape};
        } else if (static_cast<unsigned char>(text[i]) < ' ') {
            standard += fmt::format("\\u{:04x}", static_cast<int>(text[i]));
        } else {
            standard += text[i];
        }
    }
    if (i == text.size()) throw std::runtime_error("JSON ends inside a string");
    standard += '"';
    text.remove_prefix(i + 1);
}

/// A number beyond any double becomes `false`, which fits no number member, instead of spoiling the whole text.
std::string TranslateWord(std::string_view word) {
    for (const auto& [name, number] : NamedNumbers) {
        // A bare NaN leaves here as the string "NaN", which AsDouble() turns back into the number.
        if (word == name) return fmt::format("\"{}\"", name);
    }
    // The parser would take a zero byte for the end of the text.
    if (word.find('\0') != std::string_view::npos) throw std::runtime_error("JSON holds a zero byte");

    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number: 1e999 becomes false, but 1e999x is passed on for the parser
    // to reject.
    const bool outOfRange = error == std::errc::result_out_of_range && end == word.data() + word.size();
    return std::string(outOfRange ? "false" : word);
}

// Splits the text into words, strings and single marks, and translates each in turn: [NaN,1e999]
// becomes ["NaN",false].
std::string ToStandardJson(std::string_view text) {
    std::string standard;
    standard.reserve(text.size());
    int depth = 0;
    while (!text.empty()) {
        if (const auto word = text.substr(0, text.find_first_of("\"{}[],: \t\r\n")); !word.empty()) {
            standard += TranslateWord(word);
            text.remove_prefix(word.size());
        } else if (text.front() == '"') {
            TranslateString(text, standard);
        } else {
            const char mark = text.front();
            // Brackets inside strings do not count, as TranslateString() has already consumed
            // them. The limit bounds the recursion of code that walks the tree, such as
            // WriteTree().
            depth += (mark == '{' || mark == '[') - (mark == '}' || mark == ']');
            if (depth > MaxJsonDepth) throw std::runtime_error("JSON is nested too deeply");
            standard += mark;
            text.remove_prefix(1);
        }
    }
    return standard;
}

void WriteTree(JsonWriter& writer, const Json& json) {
    if (json.is_object()) {
        writer.BeginObject();
        for (const auto& member : json.items()) {
            writer.Name(member.key());
            WriteTree(writer, member.value());
        }
        writer.EndObject();
    } else if (json.is_array()) {
        writer.BeginArray();
        for (const Json& element : json) WriteTree(writer, element);
        writer.EndArray();
    } else if (json.is_string()) {
        writer.String(json.get_ref<const std::string&>());
    } else if (json.is_boolean()) {
        writer.Bool(json.get<bool>());
    } else if (json.is_number_integer() && std::abs(json.get<double>()) < 0x1p63) {
        writer.Integer(json.get<std::int64_t>());
    } else if (json.is_number()) {
        writer.Double(json.get<double>());
    } else {
        writer.Null();
    }
}

}  // namespace

// Holding the root keeps the whole tree alive while any part of it is in use, so an element may
// outlive the value it was taken from. The reference stays valid because the tree is const and is
// not changed after parsing.
struct JsonValue::Node {
    JsonValue Part(const Json& part) const { return JsonValue(std::make_shared<Node>(root, part)); }

    std::shared_ptr<const Json> root;
    const Json& json;
};

// Parses a real null, so that a default value has a node too; the accessors dereference it without
// a check.
JsonValue::JsonValue() : JsonValue(Parse("null")) {}

JsonValue JsonValue::Parse(std::string_view text) {
    const auto root = std::make_shared<const Json>(Json::parse(ToStandardJson(text)));
    return JsonValue(std::make_shared<Node>(root, *root));
}

bool JsonValue::IsNull() const {
    return node->json.is_null();
}

bool JsonValue::IsArray() const {
    return node->json.is_array();
}

bool JsonValue::IsObject() const {
    return node->json.is_object();
}

std::optional<bool> JsonValue::AsBool() const {
    if (!node->json.is_boolean()) return std::nullopt;
    return node->json.get<bool>();
}

std::optional<std::int64_t> JsonValue::AsInteger() const {
    const Json& json = node->json;
    // Has to come first, because the library also counts unsigned numbers as integers, and
    // converting a larger one would wrap it to a negative.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return std::nullopt;
    if (json.is_number_integer()) return json.get<std::int64_t>();

    const auto number = AsDouble();
    // Whole numbers written with a fraction are accepted, so 3.0 gives 3, while 2.5, NaN and the
    // infinities give none.
    if (!number || *number != std::trunc(*number) || std::abs(*number) >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<float> JsonValue::AsFloat() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    // The largest float is written a little too large, as any number is rounded.
    constexpr double LargestAsWritten = 3.4028235e38;
    const auto number = AsDouble();
    if (!number) return std::nullopt;
    // NaN and the infinities are passed through here, as the range check below would refuse an
    // infinity.
    if (!std::isfinite(*number)) return static_cast<float>(*number);
    if (std::abs(*number) > LargestAsWritten) return std::nullopt;
    // A value between the largest float and its rounded spelling is pulled back to the largest
    // float, while 1e39 has already been refused.
    return static_cast<float>(std::clamp(*number, -Largest, Largest));
}

std::optional<double> JsonValue::AsDouble() const {
    if (node->json.is_number()) return node->json.get<double>();
    const auto text = AsString();
    for (const auto& [name, number] : NamedNumbers) {
        // Only the listed names count as numbers, so the string "5" is not read as 5.
        if (text == name) return number;
    }
    return std::nullopt;
}

std::optional<std::string> JsonValue::AsString() const {
    if (!node->json.is_string()) return std::nullopt;
    return node->json.get<std::string>();
}

// Anything but an array gives an empty list, so callers may loop without asking for the kind
// first.
std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    if (!IsArray()) return elements;
    for (const Json& element : node->json) elements.push_back(node->Part(element));
    return elements;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    std::vector<std::pair<std::string, JsonValue>> members;
    if (!IsObject()) return members;
    // Members come in the order of the text, since the tree is an ordered_json, and share the tree
    // instead of copying it.
    for (const auto& member : node->json.items()) members.emplace_back(member.key(), node->Part(member.value()));
    return members;
}

std::optional<JsonValue> JsonValue::Member(std::string_view name) const {
    // On a value that is not an object, find() gives end(), so the result is none.
    const auto member = node->json.find(name);
    if (member == node->json.end()) return std::nullopt;
    return node->Part(*member);
}

void JsonValue::Write(JsonWriter& writer) const {
    WriteTree(writer, node->json);
}

}  // namespace brimhold
