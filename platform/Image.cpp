/*
 * Stores an image's fill amount, limited to 0 to 1.
 */
#include "platform/Image.h"

#include "platform/Mathf.h"

namespace platform {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace platform
