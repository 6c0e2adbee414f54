#pragma once

#include "core/effects/ParticleStream.h"

namespace gw {

// A particle stream to the target the scene sets in FinishObject.
class ParticleFollowPublicTarget final : public ParticleStream<ParticleFollowPublicTargetTraits> {};

}  // namespace gw
