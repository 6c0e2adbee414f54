#pragma once

#include "core/effects/ParticleStream.h"

namespace gw {

// A particle stream to the next numbered sibling: "Spark3" runs to "Spark4".
class ParticleFollow final : public ParticleStream<ParticleFollowTraits> {};

}  // namespace gw
