#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Name.h"
#include "platform/Vector2.h"

namespace platform {

// How a renderer draws: a shader by name, a tint, where its textures are
// sampled from, and the shader's named values. Each renderer owns its own
// copy, so a scroll or a seed set on one renderer never shows on another.
class Material {
public:
    // The name shaders give their main texture; its offset is mainTextureOffset.
    static inline const Name kMainTexture{"_MainTex"};

    std::string shader;
    Color color;
    Vector2 mainTextureOffset{};
    Vector2 mainTextureScale{1.0f, 1.0f};

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    // A value the material does not have reads as 0, as an unset shader value would.
    void SetFloat(Name property, float value);
    float GetFloat(Name property) const;
    bool HasFloat(Name property) const;

    void SetTextureOffset(Name texture, Vector2 offset);
    Vector2 GetTextureOffset(Name texture) const;

private:
    // A handful per material: a short list beats a map.
    std::vector<std::pair<Name, float>> floats_;
    std::vector<std::pair<Name, Vector2>> offsets_;  // textures other than the main one
};

}  // namespace platform
