/*
 * Passes the listener volume to and from the current engine's audio, which holds it.
 */
#include "platform/AudioListener.h"

#include "platform/Engine.h"

namespace platform {

float AudioListener::volume() { return Engine::Current().audio().listenerVolume(); }

void AudioListener::SetVolume(float volume) { Engine::Current().audio().SetListenerVolume(volume); }

}  // namespace platform
