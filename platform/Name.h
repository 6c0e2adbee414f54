#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// An interned string: names of methods, tags and layers are resolved to a small
// id once, so dispatch and tag tests compare integers, never strings.
class Name {
public:
    constexpr Name() = default;
    Name(std::string_view text);  // NOLINT: names are written as string literals on purpose
    Name(const char* text) : Name(std::string_view(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}

    std::uint32_t id() const { return id_; }
    bool empty() const { return id_ == 0; }
    const std::string& str() const;

    friend bool operator==(Name a, Name b) { return a.id_ == b.id_; }
    friend bool operator!=(Name a, Name b) { return a.id_ != b.id_; }
    friend bool operator<(Name a, Name b) { return a.id_ < b.id_; }

private:
    std::uint32_t id_ = 0;
};

}  // namespace platform

template <>
struct std::hash<platform::Name> {
    std::size_t operator()(platform::Name n) const noexcept { return n.id(); }
};
