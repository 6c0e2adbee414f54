#include "core/effects/LightningBolt.h"

#include "core/effects/RendererMaterial.h"
#include "platform/Material.h"
#include "platform/Random.h"

namespace gw {

void LightningBolt::Start() {
    // Each renderer owns its material: the seed is this bolt's alone.
    platform::Material* material = effects::RendererMaterial(gameObject());
    if (material == nullptr) return;
    material->SetFloat(kStartSeedName, platform::Random::value() * kSeedRange);
}

}  // namespace gw
