/*
 * Clamps position and size separately, so a size of 1.5 becomes 1.
 */
#include "platform/Scrollbar.h"

#include "platform/Mathf.h"

namespace platform {

void Scrollbar::SetValue(float value) { value_ = Mathf::Clamp01(value); }

void Scrollbar::SetSize(float size) { size_ = Mathf::Clamp01(size); }

}  // namespace platform
