#pragma once

#include <string>
#include <vector>

#include "platform/SoundCatalogue.h"
#include "platform/desktop/Mixer.h"

namespace platform {
class Engine;
}

namespace platform::desktop {

// The engine's audible sources as the mixer takes them: every source that is
// playing and not muted, its clip's recipe, its place and its volume times the
// listener's. A source whose clip has no recipe is left silent and its clip
// name noted in `unknown` (once each).
void CollectCues(Engine& engine, const SoundCatalogue& sounds, std::vector<VoiceCue>& cues,
                 std::vector<std::string>& unknown);

}  // namespace platform::desktop
