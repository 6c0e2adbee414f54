#pragma once

#include <cstddef>
#include <vector>

#include "platform/ComponentList.h"

namespace platform {

class AudioSource;

// The sound side of the engine: every audio source's playback position, run
// once a frame in device time, and the listener's volume over all of them.
// Only the sources that are playing are advanced: they are kept in a list of
// their own, so the many silent ones cost nothing in a frame.
class AudioPlayback {
public:
    AudioPlayback() { playing_.reserve(64); }

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    // A listed source started or stopped playing.
    void PlayingChanged(AudioSource& source);
    void Advance(float unscaledDelta);
    std::size_t size() const { return sources_.size(); }
    // Every source of the running game, for a backend that makes them heard.
    const ComponentList<AudioSource>& sources() const { return sources_; }

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

private:
    bool Lists(const AudioSource& source) const;

    ComponentList<AudioSource> sources_;
    std::vector<AudioSource*> playing_;  // each one's place in its `playingSlot`
    float listenerVolume_ = 1.0f;
};

}  // namespace platform
