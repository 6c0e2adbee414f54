/*
 * Keeps one synthesized voice per playing source and sums them into mono blocks. Update matches
 * voices to the frame's cues; Render advances each voice by its own clock and carries its synth
 * state from block to block.
 */
#include "platform/desktop/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {

namespace {

// How far apart two places in a clip are; a looping clip wraps round.
double Drift(double a, double b, float clipLength, bool loop) {
    // In a looping clip of 10 seconds, 9.9 and 0.1 differ by 9.8, which wraps to -0.2: a drift of
    // 0.2.
    double d = a - b;
    if (loop && clipLength > 0.0f) {
        d = std::fmod(d, static_cast<double>(clipLength));
        if (d > clipLength * 0.5) d -= clipLength;
        if (d < -clipLength * 0.5) d += clipLength;
    }
    return std::fabs(d);
}

}  // namespace

// A rate of zero or less would break the division in Render.
Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) { voices_.reserve(64); }

void Mixer::Update(std::span<const VoiceCue> cues) {
    // Voices that no cue marks again are erased at the end.
    for (Voice& voice : voices_) voice.listed = false;
    for (const VoiceCue& cue : cues) {
        if (cue.recipe == nullptr) continue;
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == cue.source; });
        if (it == voices_.end()) {
            // Both volumes start equal, so a new voice does not fade in.
            voices_.push_back({cue.source, cue.recipe, cue.clipLength, cue.time, cue.volume, cue.volume, cue.loop, true,
                               {}});
            continue;
        }
        Voice& voice = *it;
        // Small drift is left alone, since each jump would be heard.
        if (voice.recipe != cue.recipe || Drift(voice.time, cue.time, cue.clipLength, cue.loop) > kResync) {
            voice.time = cue.time;
            voice.state = {};
        }
        voice.recipe = cue.recipe;
        voice.clipLength = cue.clipLength;
        voice.targetVolume = cue.volume;
        voice.loop = cue.loop;
        voice.listed = true;
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.listed; });
}

void Mixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (out.empty()) return;
    const double step = 1.0 / sampleRate_;
    const float count = static_cast<float>(out.size());
    for (Voice& voice : voices_) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            double t = voice.time + static_cast<double>(i) * step;
            if (voice.loop && voice.clipLength > 0.0f) t = std::fmod(t, static_cast<double>(voice.clipLength));
            // From 0 to 1 over four samples this gives 0.25, 0.5, 0.75 and 1, which avoids a click
            // when the volume changes.
            const float volume =
                voice.volume + (voice.targetVolume - voice.volume) * (static_cast<float>(i + 1) / count);
            out[i] += volume * SynthSample(*voice.recipe, t, voice.clipLength, voice.loop, sampleRate_, voice.state);
        }
        voice.time += static_cast<double>(out.size()) * step;
        if (voice.loop && voice.clipLength > 0.0f) voice.time = std::fmod(voice.time, static_cast<double>(voice.clipLength));
        voice.volume = voice.targetVolume;
    }
    // Clamped only after all voices are summed.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace platform::desktop
