/*
 * Each update works the offset out afresh from the engine's clock instead of adding to the last
 * one, so uneven frames build up no drift; without a material nothing happens.
 */
#include "core/effects/AnimatedTexture.h"

#include "core/effects/EffectRules.h"
#include "core/effects/RendererMaterial.h"
#include "platform/Engine.h"
#include "platform/Material.h"

namespace gw {

void AnimatedTexture::Update() {
    platform::Material* material = effects::RendererMaterial(gameObject());
    if (material == nullptr) return;
    const double clock = platform::Engine::Current().time().time;
    material->SetTextureOffset(platform::Material::kMainTexture, effects::AnimatedTextureOffset(clock, scrollSpeed));
}

}  // namespace gw
