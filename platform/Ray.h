/*
 * A half-line whose GetPoint measures true distance only while direction has unit length.
 */
#pragma once

#include "platform/Vector3.h"

namespace platform {

struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};  // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
