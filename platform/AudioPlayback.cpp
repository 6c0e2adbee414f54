/*
 * Keeps a second list of pointers to the playing sources in step with the full list. Each source
 * carries its own index in both lists, so membership is tested and changed without a search.
 * Adding, removing and a source's own state changes all end in PlayingChanged, which compares what
 * should be listed with what is.
 */
#include "platform/AudioPlayback.h"

#include "platform/AudioSource.h"
#include "platform/Mathf.h"

namespace platform {

void AudioPlayback::Add(AudioSource& source) {
    sources_.Add(source);
    PlayingChanged(source);
}

void AudioPlayback::Remove(AudioSource& source) {
    if (!Lists(source)) return;
    sources_.Remove(source);
    // Comes after the list removal, so Lists is false and a source still marked as playing is
    // dropped too.
    PlayingChanged(source);
}

bool AudioPlayback::Lists(const AudioSource& source) const {
    const std::int32_t slot = source.listSlot.index;
    // The range test must come first; an index that fits but leads to another source also counts
    // as not listed.
    return slot >= 0 && static_cast<std::size_t>(slot) < sources_.size() &&
           &sources_[static_cast<std::size_t>(slot)] == &source;
}

void AudioPlayback::PlayingChanged(AudioSource& source) {
    const bool wanted = Lists(source) && source.isPlaying();
    if (wanted == source.playingSlot.listed()) return;
    if (wanted) {
        source.playingSlot.index = static_cast<std::int32_t>(playing_.size());
        playing_.push_back(&source);
        return;
    }
    // Fills the gap with the last entry: taking A from {A, B, C} leaves {C, B}, with C's index now
    // 0.
    const auto slot = static_cast<std::size_t>(source.playingSlot.index);
    playing_[slot] = playing_.back();
    playing_[slot]->playingSlot.index = static_cast<std::int32_t>(slot);
    playing_.pop_back();
    // Must stay last: when the source is itself the last entry, the move above has just written
    // its old slot back.
    source.playingSlot.index = -1;
}

void AudioPlayback::Advance(float unscaledDelta) {
    // From the back: a source that ends leaves its place to the last one,
    // which has had its step already.
    for (std::size_t i = playing_.size(); i-- > 0;) playing_[i]->Advance(unscaledDelta);
}

void AudioPlayback::SetListenerVolume(float volume) { listenerVolume_ = Mathf::Clamp01(volume); }

}  // namespace platform
