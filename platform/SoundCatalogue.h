#pragma once

#include "platform/Catalogue.h"
#include "platform/SoundRecipe.h"

namespace platform {

// Clip names to the sounds that stand in for their recordings.
using SoundCatalogue = Catalogue<SoundRecipe>;

}  // namespace platform
