#include "platform/AudioPlayback.h"

#include "platform/AudioSource.h"
#include "platform/Mathf.h"

namespace platform {

void AudioPlayback::Add(AudioSource& source) { sources_.Add(source); }

void AudioPlayback::Remove(AudioSource& source) { sources_.Remove(source); }

void AudioPlayback::Advance(float unscaledDelta) {
    for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i].Advance(unscaledDelta);
}

void AudioPlayback::SetListenerVolume(float volume) { listenerVolume_ = Mathf::Clamp01(volume); }

}  // namespace platform
