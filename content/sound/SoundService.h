#pragma once

#include <string_view>

namespace platform {
class World;
}

namespace gw {
class SoundManager;
class SoundManager_ComicScene;
}  // namespace gw

namespace content {

inline constexpr std::string_view kSoundServiceObject = "SoundManager";
inline constexpr std::string_view kComicSoundSetObject = "SoundManager_ComicScene";

// The sound service with all its sources, for every scene builder to call
// first: whichever scene the process starts in brings the service, and the
// copy that a later scene brings removes itself (at the end of its first
// frame), leaving the one kept across loads.
gw::SoundManager& BuildSoundService(platform::World& world);

// The comic scene's own sound set.
gw::SoundManager_ComicScene& BuildComicSoundSet(platform::World& world);

}  // namespace content
