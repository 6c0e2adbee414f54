#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Slot index plus generation: a destroyed object's id never matches a new one.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
    std::uint64_t key() const { return (std::uint64_t{generation} << 32) | index; }
};

}  // namespace platform

template <>
struct std::hash<platform::ObjectId> {
    std::size_t operator()(platform::ObjectId id) const noexcept { return std::hash<std::uint64_t>{}(id.key()); }
};
