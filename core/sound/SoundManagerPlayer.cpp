/*
 * Plays, stops and fades audio sources for a sound set. Requests first pass Playable, which
 * filters out closed switches and unusable sources. Fades are routines on the owner, and fades_
 * remembers each with the volume to give back, so that a later play can cancel it; ended entries
 * are swept when the next fade or play comes along.
 */
#include "core/sound/SoundManagerPlayer.h"

#include <algorithm>

#include "platform/Behaviour.h"

namespace gw {

using platform::AudioSource;
using platform::Ref;

namespace {

platform::Routine FadeOutRoutine(Ref<AudioSource> source, float stepPerFrame, float restoreVolume) {
    // The source is looked up again after every frame: it may have gone with its object.
    while (AudioSource* sound = source.Get()) {
        // The exact comparison works because the step below clamps at 0. From 0.007 with a step of
        // 0.005 the volume goes to about 0.002, then to 0, and the next frame stops the source and
        // restores 0.007.
        if (sound->volume() == 0.0f) {
            sound->Stop();
            sound->SetVolume(restoreVolume);
            co_return;
        }
        sound->SetVolume(std::max(0.0f, sound->volume() - stepPerFrame));
        co_await platform::NextFrame{};
    }
}

}  // namespace

// Callers need only one null check, as a closed gate, a lost source and a missing clip all give
// null.
AudioSource* SoundManagerPlayer::Playable(const Ref<AudioSource>& source, int gate) {
    if (!SoundSwitchIsOn(gate)) return nullptr;
    AudioSource* sound = source.Get();
    return sound != nullptr && sound->clip != nullptr ? sound : nullptr;
}

void SoundManagerPlayer::Play(platform::Behaviour& owner, const Ref<AudioSource>& source, int gate) {
    if (AudioSource* sound = Playable(source, gate)) {
        CancelFade(owner, *sound);
        sound->Play();
    }
}

void SoundManagerPlayer::PlayIfNotPlaying(platform::Behaviour& owner, const Ref<AudioSource>& source, int gate) {
    AudioSource* sound = Playable(source, gate);
    if (sound == nullptr || sound->isPlaying()) return;
    CancelFade(owner, *sound);
    sound->Play();
}

void SoundManagerPlayer::PlayAtVolume(platform::Behaviour& owner, const Ref<AudioSource>& source, int gate,
                                      float volume) {
    if (AudioSource* sound = Playable(source, gate)) {
        // Cancelling comes first because it writes the volume from before the fade, which would
        // overwrite the one requested here.
        CancelFade(owner, *sound);
        sound->SetVolume(volume);
        sound->Play();
    }
}

void SoundManagerPlayer::Stop(const Ref<AudioSource>& source, int gate) {
    if (AudioSource* sound = Playable(source, gate)) sound->Stop();
}

void SoundManagerPlayer::FadeOut(platform::Behaviour& owner, const Ref<AudioSource>& source, int gate,
                                 float stepPerFrame) {
    AudioSource* sound = Playable(source, gate);
    if (sound == nullptr || IsFading(owner, *sound)) return;
    ForgetEndedFades(owner);
    // Read only after the fading check, so a half-faded volume is never saved as the one to
    // restore.
    const float restoreVolume = sound->volume();
    const platform::RoutineHandle routine = owner.StartRoutine(FadeOutRoutine(source, stepPerFrame, restoreVolume));
    // A fade that ended in its first step (a silent source) needs no entry.
    if (owner.IsRunning(routine)) fades_.push_back({source, routine, restoreVolume});
}

// Entries can outlive their routine, so a match on the source alone is not enough.
bool SoundManagerPlayer::IsFading(const platform::Behaviour& owner, const AudioSource& source) const {
    return std::ranges::any_of(fades_, [&](const Fade& fade) {
        return fade.source.Get() == &source && owner.IsRunning(fade.routine);
    });
}

void SoundManagerPlayer::CancelFade(platform::Behaviour& owner, AudioSource& source) {
    for (const Fade& fade : fades_) {
        if (fade.source.Get() != &source || !owner.IsRunning(fade.routine)) continue;
        owner.StopRoutine(fade.routine);
        source.SetVolume(fade.restoreVolume);
    }
    // Swept after the loop, since erasing inside it would invalidate the iteration.
    ForgetEndedFades(owner);
}

void SoundManagerPlayer::ForgetEndedFades(const platform::Behaviour& owner) {
    std::erase_if(fades_, [&](const Fade& fade) { return !owner.IsRunning(fade.routine); });
}

}  // namespace gw
