#pragma once

#include <cstdint>

#include "platform/SoundRecipe.h"

namespace platform::desktop {

// What one playing voice remembers from sample to sample.
struct SynthState {
    std::uint32_t noise = 0x9e3779b9u;  // the noise generator's state
    float lowPass = 0.0f;                // noise is smoothed towards the recipe's pitch
};

// The recipe's sound `t` seconds into a clip `clipLength` long, in -1 to 1
// times the recipe's gain. A sustained sound (a looping hum, the music) keeps
// its level to the end; a one-off fades out over the time it sounds.
float SynthSample(const SoundRecipe& recipe, double t, float clipLength, bool sustained, int sampleRate,
                  SynthState& state);

}  // namespace platform::desktop
