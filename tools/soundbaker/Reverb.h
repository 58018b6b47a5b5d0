#pragma once

#include "soundbaker/Sound.h"

namespace soundbaker {

/// What a small stone hall gives back of `dry`. Each channel hears it a little differently, which makes the width.
Samples Reverberate(Samples dry, size_t channel);

}  // namespace soundbaker
