#pragma once

#include <cstddef>

#include "platform/ComponentList.h"

namespace platform {

class AudioSource;

// The sound side of the engine: every audio source's playback position, run
// once a frame in device time, and the listener's volume over all of them.
class AudioPlayback {
public:
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Advance(float unscaledDelta);
    std::size_t size() const { return sources_.size(); }
    // Every source of the running game, for a backend that makes them heard.
    const ComponentList<AudioSource>& sources() const { return sources_; }

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

private:
    ComponentList<AudioSource> sources_;
    float listenerVolume_ = 1.0f;
};

}  // namespace platform
