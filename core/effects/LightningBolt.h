#pragma once

#include "platform/Behaviour.h"
#include "platform/Name.h"

namespace gw {

// Gives its renderer's lightning shader a seed of its own when it starts, so
// no two bolts flicker alike.
class LightningBolt : public platform::Behaviour {
public:
    static constexpr const char* kStartSeed = "_StartSeed";
    static constexpr float kSeedRange = 1000.0f;

    void Start() override;
};

inline const platform::Name kStartSeedName{LightningBolt::kStartSeed};

}  // namespace gw
