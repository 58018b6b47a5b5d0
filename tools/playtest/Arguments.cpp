/*
 * Splits a command's text into words once, on construction, and hands them out by index, as
 * numbers or as a whole. Requests that the text cannot meet end in `Mismatch`.
 */
#include "playtest/Arguments.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace brimhold {
namespace {

// The word must be a number to its last character and finite, so "12x" and "inf" both give
// nothing.
std::optional<double> ParseNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc{} && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view text) {
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    if (words.empty()) return;
    // Cuts the outer spaces and keeps the inner ones: "  Big  Sword " becomes "Big  Sword". The
    // last word is sought from the end, as it may also occur earlier.
    const std::size_t start = text.find(words.front());
    whole = text.substr(start, text.rfind(words.back()) + words.back().size() - start);
}

const std::string& Arguments::Whole() const {
    if (whole.empty()) throw Mismatch{};
    return whole;
}

const Arguments& Arguments::Expect(int count) const {
    if (Count() != count) throw Mismatch{};
    return *this;
}

const std::string& Arguments::Word(int index) const {
    if (index >= Count()) throw Mismatch{};
    return words[index];
}

bool Arguments::IsNumber(int index) const {
    return index < Count() && ParseNumber(words[index]);
}

double Arguments::Number(int index) const {
    if (!IsNumber(index)) throw Mismatch{};
    return *ParseNumber(words[index]);
}

}  // namespace brimhold
