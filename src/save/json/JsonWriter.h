#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brimhold {

/// Writes the compact, pure-ASCII JSON of the save file, token by token. Saves on players' devices are in exactly this
/// form, which goes beyond standard JSON: the escapes \0 and \a, and NaN and the infinities as bare words.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// Starts an object's member; its value is written next.
    void Name(std::string_view name);

    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view utf8);

    std::string Text() && { return std::move(text); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Token(std::string_view token);

    std::string text;
    bool needsComma = false;
    int depth = 0;
};

/// Deeper nesting is refused by the reader and the writer alike.
constexpr int MaxJsonDepth = 64;

/// At most 15 significant digits, with an exponent only for very large and very small values.
std::string GeneralNumberText(double value);

}  // namespace brimhold
