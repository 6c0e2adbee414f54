/*
 * Rebuilds the mixer's cue list from the engine's audio sources, skipping those that are stopped,
 * muted or without a clip. The cues start empty on every call, while the clip names without a
 * recipe carry on from call to call.
 */
#include "platform/desktop/SourceCues.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/Engine.h"

namespace platform::desktop {

void CollectCues(Engine& engine, const SoundCatalogue& sounds, std::vector<VoiceCue>& cues,
                 std::vector<std::string>& unknown) {
    cues.clear();
    const AudioPlayback& playback = engine.audio();
    const float listener = playback.listenerVolume();
    const auto& sources = playback.sources();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const AudioSource& source = sources[i];
        if (!source.isPlaying() || source.mute || !source.clip) continue;
        const SoundRecipe* recipe = sounds.Find(source.clip->name());
        if (recipe == nullptr) {
            // The names are not cleared above, so this search also catches one noted by an earlier
            // call.
            if (std::find(unknown.begin(), unknown.end(), source.clip->name()) == unknown.end()) {
                unknown.push_back(source.clip->name());
            }
            continue;
        }
        cues.push_back({source.id(), recipe, source.clip->length(), source.time(), source.volume() * listener,
                        source.loop});
    }
}

}  // namespace platform::desktop
