#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Color.h"

namespace platform {

// An interface label. The string may carry rich-text colour tags; they are
// kept as written, for the drawing backend to read.
class Text final : public Behaviour {
public:
    std::string text;
    Color color;
    int fontSize = 14;
    // It takes touches over its rectangle (see InterfaceSystem).
    bool raycastTarget = true;
};

}  // namespace platform
