#pragma once

#include "soundbaker/Sound.h"

namespace soundbaker {

/// The finished samples of a sound: at its loudness unless that would clip, in stereo if any track is panned.
/// A loop is exactly as long as its bars; anything else ends when it has died away. Throws if nothing can be heard.
Channels MixDown(const Sound& sound);

}  // namespace soundbaker
