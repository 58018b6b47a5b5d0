/*
 * Turns the text of a score into timed notes. Append splits a phrase into bars, AppendBar shares a
 * bar evenly among its signs, and AppendSign adds notes, silence or more length. The bar count and
 * the first sounding note carry over from call to call, so a note can be held across bars and
 * phrases.
 */
#include "soundbaker/Staff.h"

#include <cctype>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace soundbaker {
namespace {

constexpr float SoftHit = 0.5f;

float Frequency(const std::string& name) {
    // The index of a letter is its semitone above C, with blanks for the black keys.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr int ConcertA = 4 * 12 + 9;
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if (!(name.size() == 2 || sharp || flat) || Scale.find(name[0]) == Scale.npos || !std::isdigit(name.back()))
        throw std::invalid_argument("\"" + name + "\" is not a note");
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(Scale.find(name[0])) + sharp - flat;
    // C4 is semitone 48, nine below A4, and so 261.6 Hz.
    return 440 * std::exp2(static_cast<float>(semitone - ConcertA) / 12);
}

}  // namespace

void Staff::Append(const std::string& phrase) {
    std::istringstream text(phrase);
    for (std::string bar; std::getline(text, bar, '|');) AppendBar(bar);
}

void Staff::AppendBar(const std::string& bar) {
    std::istringstream text(bar);
    const std::vector<std::string> signs(std::istream_iterator<std::string>(text), {});
    if (signs.empty()) throw std::invalid_argument("a bar is empty");
    const float step = 1.0f / signs.size();
    for (size_t i = 0; i < signs.size(); ++i) AppendSign(signs[i], bars + i * step, step);
    ++bars;
}

void Staff::AppendSign(const std::string& sign, float start, float length) {
    // In "C4 - . -" the note lasts half a bar: the rest moved firstSounding past it, so the last
    // sign lengthens nothing.
    if (sign == "-") {
        for (size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += length;
        return;
    }
    firstSounding = notes.size();
    if (sign == ".") return;
    if (sign == "x" || sign == "X") {
        notes.push_back({.start = start, .length = length, .strength = sign == "x" ? SoftHit : 1});
        return;
    }
    std::istringstream chord(sign);
    for (std::string name; std::getline(chord, name, '+');) notes.push_back({Frequency(name), start, length});
}

}  // namespace soundbaker
