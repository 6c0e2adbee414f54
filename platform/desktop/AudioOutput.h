#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/SoundCatalogue.h"
#include "platform/desktop/Mixer.h"

namespace platform {
class Engine;
}

namespace platform::desktop {

// The sound card: SDL's audio device, fed by the mixer from SDL's audio
// thread. The frame loop hands it the engine's sources once a frame.
class AudioOutput {
public:
    // The default device; null, with the reason, when there is none (the game
    // then plays silent).
    static std::unique_ptr<AudioOutput> Open(const SoundCatalogue& sounds, std::string& error);

    class Token {  // only Open makes outputs
        friend class AudioOutput;
        Token() = default;
    };
    AudioOutput(Token, const SoundCatalogue& sounds, int sampleRate);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Sync(Engine& engine);
    // Every voice stops (the run is over).
    void Silence();

private:
    static void Fill(void* self, Uint8* stream, int bytes);

    const SoundCatalogue& sounds_;
    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_;
    std::vector<VoiceCue> cues_;
    std::vector<std::string> unknown_;
    std::size_t unknownReported_ = 0;
};

}  // namespace platform::desktop
