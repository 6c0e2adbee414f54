#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::desktop {

// A picture as 8-bit RGBA rows from the top-left: a screenshot.
struct PixelBuffer {
    struct Rgba {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        friend bool operator==(const Rgba&, const Rgba&) = default;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0; }
    // Transparent black outside the picture.
    Rgba At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

}  // namespace platform::desktop
