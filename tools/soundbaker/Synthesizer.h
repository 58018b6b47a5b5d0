#pragma once

#include "soundbaker/Sound.h"

namespace soundbaker {

/// One note of an instrument, held for `seconds` and then left to ring out.
Samples Synthesize(const Instrument& instrument, float frequency, float seconds);

/// Adds `source` to `target` from sample `offset` on, lengthening `target` as needed.
void AddSamples(Samples& target, const Samples& source, size_t offset, float gain);

}  // namespace soundbaker
