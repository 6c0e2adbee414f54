#pragma once

#include "platform/Behaviour.h"

namespace platform {

// A scroll bar's handle: where it sits along the bar and how much of the bar
// it covers, both kept within [0, 1].
class Scrollbar final : public Behaviour {
public:
    float value() const { return value_; }
    void SetValue(float value);
    float size() const { return size_; }
    void SetSize(float size);

private:
    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace platform
