#pragma once

#include <cstring>
#include <type_traits>

namespace platform {

// Equal to the bit, so -0 differs from 0 and a NaN equals itself: whether a
// write of `b` over `a` can leave everything worked out from `a` standing.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace platform
