#pragma once

#include <istream>

#include "soundbaker/Sound.h"

/// Reads the formats of docs/sound.md. A mistake throws an error that says where it is.
namespace soundbaker {

Instruments ReadInstruments(std::istream& text);
Sound ReadSound(std::istream& text, const Instruments& instruments);

}  // namespace soundbaker
