#pragma once

#include <memory>

#include "platform/AudioClip.h"
#include "platform/Behaviour.h"
#include "platform/ListSlot.h"

namespace platform {

// A player of one clip. Sound is state only: nothing is heard headless, but
// the playback position runs as the device would play it. It runs in device
// time, not game time: music and effects go on at their pace in slow time and
// in pause, as the game's menus and fades expect.
//
// Switching the source or its object off stops it; back on, a play-on-awake
// source starts its clip again.
class AudioSource final : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    ListSlot listSlot;     // the engine's list of sources
    ListSlot playingSlot;  // its list of the sources playing

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float volume() const { return volume_; }
    // Kept within [0, 1].
    void SetVolume(float volume);

    // From the start of the clip, also when it is playing already. Without a
    // clip nothing happens; a source that is switched off refuses, with a warning.
    void Play();
    // Back to the start, silent.
    void Stop();
    // Silent, keeping the place; UnPause goes on from there.
    void Pause();
    void UnPause();
    // False once a clip that does not loop has played to its end.
    bool isPlaying() const { return playing_ && !paused_; }

    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    // Device seconds of playback; called by the engine each frame.
    void Advance(float seconds);

private:
    void PlayingChanged();

    float volume_ = 1.0f;
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace platform
