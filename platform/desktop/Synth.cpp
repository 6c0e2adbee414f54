/*
 * Computes a recipe's sound one sample at a time: the time gives a pitch, a phase in cycles and an
 * envelope, and the phase goes through the waveform. Noise ignores the phase and draws on the
 * voice's state instead, so its samples depend on the calls before them and each voice needs a
 * state of its own.
 */
#include "platform/desktop/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::desktop {

namespace {

constexpr double kAttack = 0.004;  // seconds: no click at the start of a sound or note

double Wave(Waveform wave, double cycles, SynthState& state) {
    const double phase = cycles - std::floor(cycles);
    switch (wave) {
        case Waveform::Sine: return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Square: return phase < 0.5 ? 0.6 : -0.6;  // square is loud for its amplitude
        case Waveform::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Waveform::Saw: return (2.0 * phase - 1.0) * 0.7;
        case Waveform::Noise: {
            // xorshift32: cheap, and the same burst every time.
            state.noise ^= state.noise << 13;
            state.noise ^= state.noise >> 17;
            state.noise ^= state.noise << 5;
            // Maps the 32-bit state onto -1 to 1. A state of zero would stay zero under these
            // shifts, so it must start as something else.
            return static_cast<double>(state.noise) / 2147483648.0 - 1.0;
        }
    }
    return 0.0;
}

}  // namespace

float SynthSample(const SoundRecipe& recipe, double t, float clipLength, bool sustained, int sampleRate,
                  SynthState& state) {
    double length = recipe.seconds > 0.0f ? recipe.seconds : clipLength;
    if (clipLength > 0.0f) length = std::min(length, static_cast<double>(clipLength));
    // Written as negations so that a NaN time or length also ends in silence.
    if (!(t >= 0.0) || !(length > 0.0) || t >= length) return 0.0f;

    double hz = recipe.startHz;
    double cycles = 0.0;
    double envelope = 1.0;
    if (!recipe.notes.empty() && recipe.noteSeconds > 0.0f) {
        const double note = recipe.noteSeconds;
        // The notes repeat: with three notes of 0.2 s, t = 0.7 gives index 3 % 3 = 0, 0.1 s into
        // the first note.
        const auto index = static_cast<std::size_t>(std::floor(t / note)) % recipe.notes.size();
        const double inNote = std::fmod(t, note);
        hz = recipe.startHz * std::exp2(recipe.notes[index] / 12.0);
        cycles = hz * inNote;
        envelope = std::min(1.0, inNote / kAttack) * std::exp(-3.0 * inNote / note);
    } else {
        // The pitch slides linearly; the phase is its integral.
        const double slide = (recipe.endHz - recipe.startHz) / length;
        hz = recipe.startHz + slide * t;
        // Multiplying hz by t would be wrong during a slide: from 400 to 200 Hz over one second
        // the phase nears 300 cycles, not 200.
        cycles = recipe.startHz * t + 0.5 * slide * t * t;
        envelope = std::min(1.0, t / kAttack) * (sustained ? 1.0 : 1.0 - t / length);
    }

    double sample = Wave(recipe.wave, cycles, state);
    if (recipe.wave == Waveform::Noise && sampleRate > 0) {
        // A one-pole low-pass at the recipe's pitch: low pitches rumble, high ones hiss.
        const double k = 1.0 - std::exp(-2.0 * std::numbers::pi * std::max(hz, 20.0) / sampleRate);
        state.lowPass += static_cast<float>(k * (sample - state.lowPass));
        // Makes up for the level the filter takes away; the boost stops at 3, reached once k is
        // 1/9 or less.
        sample = state.lowPass * std::min(3.0, 1.0 / std::sqrt(k));
    }
    return static_cast<float>(std::clamp(sample * envelope, -1.0, 1.0) * recipe.gain);
}

}  // namespace platform::desktop
