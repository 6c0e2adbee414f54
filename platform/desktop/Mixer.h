#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/ObjectId.h"
#include "platform/SoundRecipe.h"
#include "platform/desktop/Synth.h"

namespace platform::desktop {

// What a playing source asks of the mixer this frame.
struct VoiceCue {
    ObjectId source;
    const SoundRecipe* recipe = nullptr;  // must stay valid while the mixer plays it
    float clipLength = 0.0f;
    float time = 0.0f;    // seconds into the clip, as the engine has it
    float volume = 1.0f;  // the source's volume times the listener's
    bool loop = false;
};

// Plays the engine's sources as synthesized voices. The engine keeps each
// source's place in its clip; a voice runs on by itself between frames and is
// put back in place when the two drift apart (a source played again from the
// start). Not thread-safe: the audio output locks around both calls.
class Mixer {
public:
    explicit Mixer(int sampleRate);

    // The sources playing now; a voice whose source is not among them stops.
    void Update(std::span<const VoiceCue> cues);
    // The next samples, mono, written over `out`.
    void Render(std::span<float> out);

    std::size_t voiceCount() const { return voices_.size(); }
    int sampleRate() const { return sampleRate_; }

    // Seconds of drift between a voice and its source that still count as the
    // same playback; beyond it the voice jumps to the source's place.
    static constexpr double kResync = 0.15;

private:
    struct Voice {
        ObjectId source;
        const SoundRecipe* recipe;
        float clipLength;
        double time;
        float volume;        // what the last block ended on
        float targetVolume;  // what the source asks for now: blocks ramp to it
        bool loop;
        bool listed;
        SynthState state;
    };

    int sampleRate_;
    std::vector<Voice> voices_;
};

}  // namespace platform::desktop
