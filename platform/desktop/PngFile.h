#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/PixelBuffer.h"

namespace platform::desktop {

// Writes the picture as a PNG file; false, with the reason, when it cannot.
bool WritePng(const std::filesystem::path& path, const PixelBuffer& picture, std::string& error);

// Reads a PNG (or any picture stb can read) as RGBA; none when it cannot.
std::optional<PixelBuffer> ReadPng(const std::filesystem::path& path);

}  // namespace platform::desktop
