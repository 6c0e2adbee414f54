#pragma once

#include "core/effects/FrameRateCounter.h"
#include "platform/Text.h"

namespace gw {

struct HUDFPSnewUITraits {
    using Text = platform::Text;
};

// The frame-rate counter on an interface text.
class HUDFPSnewUI final : public FrameRateCounter<HUDFPSnewUITraits> {};

}  // namespace gw
