#pragma once

#include "core/effects/FrameRateCounter.h"
#include "platform/TextMesh.h"

namespace gw {

struct HUDFPS1Traits {
    using Text = platform::TextMesh;
};

// The frame-rate counter on a text placed in the world.
class HUDFPS1 final : public FrameRateCounter<HUDFPS1Traits> {};

}  // namespace gw
