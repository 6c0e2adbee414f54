#pragma once

#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// How a clip sounds when its recording is not at hand: a synthesized tone or
// noise burst, or a short tune played over and over.
struct SoundRecipe {
    Waveform wave = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;  // the pitch slides from start to end over the sound
    // Seconds it sounds, fading out to its end; 0: the clip's whole length.
    float seconds = 0.0f;
    float gain = 0.25f;
    // A tune: semitones above startHz, one note every noteSeconds, from the
    // start again after the last. Empty: one tone (or noise) for the whole sound.
    std::vector<int> notes;
    float noteSeconds = 0.25f;
};

}  // namespace platform
