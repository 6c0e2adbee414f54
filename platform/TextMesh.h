#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Color.h"

namespace platform {

// Text placed in the world rather than on the interface.
class TextMesh final : public Behaviour {
public:
    std::string text;
    Color color;
    float characterSize = 1.0f;
    int fontSize = 0;  // 0: the font's own size
};

}  // namespace platform
