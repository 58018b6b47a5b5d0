/*
 * Builds JSON text by appending to one string, with a flag that tells whether the next token needs
 * a comma before it. Values, names and opening brackets go through Token, which reads and sets
 * that flag; Name and Open clear it again, so what follows a colon or an opening bracket gets no
 * comma. Calls must come in document order, since nothing written is revisited.
 */
#include "save/json/JsonWriter.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace brimhold {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Removes the character that `utf8` starts with, which is not ASCII. A malformed one costs a single byte.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    bool valid = length >= 2 && length <= 4 && length <= utf8.size();
    // The count of leading one bits is the length, and the mask strips them: C3 A9 gives 3, then 3
    // << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0xFF >> length);
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (utf8[i] & 0xC0) == 0x80;
        code = code << 6 | (utf8[i] & 0x3F);
    }
    valid = valid && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    utf8.remove_prefix(valid ? length : 1);
    return valid ? code : ReplacementCharacter;
}

void AppendUtf16Escapes(std::string& text, char32_t code) {
    const auto append = [&](unsigned unit) { fmt::format_to(std::back_inserter(text), "\\u{:04x}", unit); };
    if (code < 0x10000) return append(code);
    // Beyond 16 bits a surrogate pair is needed: 0x1F600 becomes d83d and de00.
    append(0xD800 + ((code - 0x10000) >> 10));
    append(0xDC00 + (code & 0x3FF));
}

void AppendAscii(std::string& text, char character) {
    switch (character) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\0': text += "\\0"; break;
        case '\a': text += "\\a"; break;
        case '\b': text += "\\b"; break;
        case '\t': text += "\\t"; break;
        case '\n': text += "\\n"; break;
        case '\f': text += "\\f"; break;
        case '\r': text += "\\r"; break;
        default: text += character;
    }
}

}  // namespace

std::string GeneralNumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{:.15G}", value);
}

void JsonWriter::Name(std::string_view name) {
    String(name);
    text += ':';
    needsComma = false;
}

void JsonWriter::Integer(std::int64_t value) {
    Token(fmt::format_int(value).c_str());
}

void JsonWriter::Float(float value) {
    // Seven digits would shrink the largest float to 3.402823E+38, so it takes the 15-digit way.
    if (!std::isfinite(value) || std::abs(value) == std::numeric_limits<float>::max()) return Double(value);

    // By way of seven decimal digits, so that 0.1f is written as 0.1 and not as 0.100000001490116.
    const std::string digits = fmt::format("{:.6e}", value);
    double rounded = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    Double(rounded);
}

void JsonWriter::Double(double value) {
    const std::string number = GeneralNumberText(value);
    Token(number);
    // Keeps a whole number recognisable as a double: 5 becomes 5.0, while 1E+20 stays. Token has
    // already dealt with the comma, so the suffix is appended directly.
    if (std::isfinite(value) && number.find_first_of(".E") == std::string::npos) text += ".0";
}

void JsonWriter::String(std::string_view utf8) {
    Token("\"");
    while (!utf8.empty()) {
        if (utf8.front() & 0x80) {
            AppendUtf16Escapes(text, TakeCharacter(utf8));
        } else {
            AppendAscii(text, utf8.front());
            utf8.remove_prefix(1);
        }
    }
    text += '"';
}

void JsonWriter::Open(char bracket) {
    if (++depth > MaxJsonDepth) throw std::runtime_error("JSON is nested too deeply");
    Token({&bracket, 1});
    needsComma = false;
}

// Bypasses Token, as no comma may precede a closing bracket, and sets the flag because even an
// empty container needs one after it.
void JsonWriter::Close(char bracket) {
    --depth;
    text += bracket;
    needsComma = true;
}

void JsonWriter::Token(std::string_view token) {
    if (needsComma) text += ',';
    text += token;
    needsComma = true;
}

}  // namespace brimhold
