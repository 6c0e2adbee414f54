/*
 * Holds the play, pause and position state of one source and reports changes of it to the engine's
 * audio playback. Awake registers the source and OnDestroy takes it out; between them the playback
 * calls Advance for as long as isPlaying holds.
 */
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"

namespace platform {

void AudioSource::Awake() { Engine::Current().audio().Add(*this); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // Destruction may come when no engine is current, so a missing one is accepted here.
    if (Engine* engine = Engine::TryCurrent()) engine->audio().Remove(*this);
}

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on \"" + gameObject().name + "\" is switched off and cannot play");
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    // The flags are set before this call because the playback reads isPlaying to decide on the
    // listing.
    PlayingChanged();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    PlayingChanged();
}

void AudioSource::Pause() {
    // A stopped source takes no pause flag.
    if (playing_) paused_ = true;
    PlayingChanged();
}

void AudioSource::UnPause() {
    paused_ = false;
    PlayingChanged();
}

void AudioSource::PlayingChanged() {
    // Before registration there is nothing to update: AudioPlayback::Add reads the playing state
    // itself.
    if (!listSlot.listed()) return;
    if (Engine* engine = Engine::TryCurrent()) engine->audio().PlayingChanged(*this);
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the range shrinks to 0, so the position becomes 0.
    const float length = clip ? clip->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Advance(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!isPlaying() || !(seconds > 0.0f)) return;
    if (!clip) {
        Stop();
        return;
    }
    time_ += seconds;
    const float length = clip->length();
    if (time_ < length) return;
    if (loop) {
        // Keeps the overshoot: in a 2 s clip, 1.9 s plus a 0.3 s step goes on at 0.2 s.
        time_ = Mathf::Repeat(time_, length);
    } else {
        Stop();
    }
}

}  // namespace platform
