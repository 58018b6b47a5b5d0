#pragma once

#include <string>

#include "soundbaker/Sound.h"

namespace soundbaker {

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace soundbaker
