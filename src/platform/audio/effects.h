#pragma once

// The effects, made in code: soft tones with smooth envelopes that start and end at zero, so no
// effect ever clicks. Each peaks well below speech, so a voice over it stays clear.

#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace platform {

// The effect as mono 16-bit samples at `rate`.
std::vector<std::int16_t> effectSamples(Effect effect, int rate);

}  // namespace platform
