/*
 * The scroll position lives in the material itself: each frame Update reads the main texture's
 * offset, advances it through OffsetTextureStep and writes it back, so no copy is kept here that
 * could drift from it.
 */
#include "core/effects/OffsetTexture.h"

#include "core/effects/EffectRules.h"
#include "core/effects/RendererMaterial.h"
#include "platform/Material.h"
#include "platform/Time.h"

namespace gw {

void OffsetTexture::Update() {
    platform::Material* material = effects::RendererMaterial(gameObject());
    if (material == nullptr) return;
    const platform::Vector2 offset = material->GetTextureOffset(platform::Material::kMainTexture);
    material->SetTextureOffset(platform::Material::kMainTexture,
                               effects::OffsetTextureStep(offset, platform::Time::deltaTime(), offsetSpeedX,
                                                          offsetSpeedY));
}

}  // namespace gw
