#pragma once

#include <string>
#include <vector>

#include "soundbaker/Sound.h"

namespace soundbaker {

/// Turns written bars such as "C4 - E4+G4 . | x x X ." into notes, one phrase after another.
class Staff {
public:
    /// Throws std::invalid_argument at a sign it does not know.
    void Append(const std::string& phrase);

    const std::vector<Note>& Notes() const { return notes; }
    int Bars() const { return bars; }

private:
    void AppendBar(const std::string& bar);
    void AppendSign(const std::string& sign, float start, float length);

    std::vector<Note> notes;
    size_t firstSounding = 0;  ///< A hold lengthens the notes from this one on.
    int bars = 0;
};

}  // namespace soundbaker
