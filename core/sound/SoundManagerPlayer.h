#pragma once

#include <vector>

#include "platform/AudioSource.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Behaviour;
}

namespace gw {

// A sound switch lets its sounds through only when it holds exactly 1: the
// settings store 0 and 1, and anything else a stray write left counts as off.
constexpr bool SoundSwitchIsOn(int soundSwitch) { return soundSwitch == 1; }

// How a sound set (the service, the comic's set) acts on its sources. Every
// operation is gated by one switch and does nothing for a missing source or a
// source without a clip, so a half-built scene stays silent instead of failing.
//
// Fades run per frame on the set's own component, so they keep their pace in
// slow time and in pause and end with that component. A source fades at most
// once at a time, and a play on a fading source ends the fade first: a
// restart during the game-over fade must not lose the new music to the old
// fade.
class SoundManagerPlayer {
public:
    SoundManagerPlayer() = default;
    // A copied set has its own sources and runs none of the original's fades.
    SoundManagerPlayer(const SoundManagerPlayer&) {}
    SoundManagerPlayer& operator=(const SoundManagerPlayer&) = delete;

    // From the beginning, also when it is playing.
    void Play(platform::Behaviour& owner, const platform::Ref<platform::AudioSource>& source, int gate);
    // Leaves a playing source undisturbed.
    void PlayIfNotPlaying(platform::Behaviour& owner, const platform::Ref<platform::AudioSource>& source, int gate);
    // Puts the source back to `volume` (its start volume), then plays.
    void PlayAtVolume(platform::Behaviour& owner, const platform::Ref<platform::AudioSource>& source, int gate,
                      float volume);
    void Stop(const platform::Ref<platform::AudioSource>& source, int gate);
    // Lowers the volume by `stepPerFrame` each frame; once it is 0 the source
    // stops and gets back the volume it had when the fade began. A source that
    // is fading already goes on with the fade it has.
    void FadeOut(platform::Behaviour& owner, const platform::Ref<platform::AudioSource>& source, int gate,
                 float stepPerFrame);

    bool IsFading(const platform::Behaviour& owner, const platform::AudioSource& source) const;

private:
    struct Fade {
        platform::Ref<platform::AudioSource> source;
        platform::RoutineHandle routine;
        float restoreVolume;
    };

    // The source when the gate is open and the source can sound.
    static platform::AudioSource* Playable(const platform::Ref<platform::AudioSource>& source, int gate);
    // Ends a running fade of `source`, giving it back its volume from before the fade.
    void CancelFade(platform::Behaviour& owner, platform::AudioSource& source);
    void ForgetEndedFades(const platform::Behaviour& owner);

    std::vector<Fade> fades_;
};

}  // namespace gw
