/*
 * Opens the default device as 48 kHz mono float and lets SDL's audio thread pull samples from the
 * mixer through Fill. The frame loop replaces the mixer's voices with Sync or Silence, under the
 * device lock that SDL also holds around Fill.
 */
#include "platform/desktop/AudioOutput.h"

#include <span>

#include "platform/Log.h"
#include "platform/desktop/SourceCues.h"

namespace platform::desktop {

namespace {

constexpr int kSampleRate = 48000;
constexpr Uint16 kBufferSamples = 1024;  // about 21 ms: the frame loop's pace is 16 ms

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(const SoundCatalogue& sounds, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto output = std::make_unique<AudioOutput>(Token{}, sounds, kSampleRate);
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &AudioOutput::Fill;
    wanted.userdata = output.get();
    SDL_AudioSpec got{};
    // The last argument allows no changes, so SDL converts for the hardware and Fill can count on
    // mono floats.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (output->device_ == 0) {
        error = SDL_GetError();
        return nullptr;  // the destructor lets the subsystem go
    }
    // Devices open paused; the callback starts here.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

AudioOutput::AudioOutput(Token, const SoundCatalogue& sounds, int sampleRate) : sounds_(sounds), mixer_(sampleRate) {}

AudioOutput::~AudioOutput() {
    // Closing ends the callback before the mixer it uses is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Fill(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<AudioOutput*>(self);
    // SDL holds the device's lock while it asks for samples.
    output.mixer_.Render({reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

void AudioOutput::Sync(Engine& engine) {
    // Collected before locking, so the audio thread waits only for the update.
    CollectCues(engine, sounds_, cues_, unknown_);
    // The index survives between frames, so logged entries are not logged again.
    for (; unknownReported_ < unknown_.size(); ++unknownReported_) {
        Log::Warning("no sound for the clip \"" + unknown_[unknownReported_] + "\": it plays silent");
    }
    SDL_LockAudioDevice(device_);
    mixer_.Update(cues_);
    SDL_UnlockAudioDevice(device_);
}

void AudioOutput::Silence() {
    SDL_LockAudioDevice(device_);
    mixer_.Update({});
    SDL_UnlockAudioDevice(device_);
}

}  // namespace platform::desktop
