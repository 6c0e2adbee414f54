#pragma once

#include "platform/SoundCatalogue.h"

namespace content {

// The game's sounds as synthesized stand-ins, for the desktop window: every
// clip the content plays, as a tone, a noise burst or a short tune; the three
// music tracks are quiet loops. Built once per process.
const platform::SoundCatalogue& GameSoundLooks();

}  // namespace content
