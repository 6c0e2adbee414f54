/*
 * Moves pictures between PixelBuffer and image files through stb, as four tightly packed channels.
 */
#include "platform/desktop/PngFile.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform::desktop {

bool WritePng(const std::filesystem::path& path, const PixelBuffer& picture, std::string& error) {
    // The writer trusts the dimensions, so a shorter buffer would be read past its end.
    if (picture.empty() || picture.rgba.size() != static_cast<std::size_t>(picture.width) *
                                                      static_cast<std::size_t>(picture.height) * 4) {
        error = "there is no picture to write";
        return false;
    }
    // This overload does not throw; a failed query counts as no directory and leaves the verdict
    // to the writer.
    if (std::error_code code; std::filesystem::is_directory(path, code)) {
        error = "it is a directory";
        return false;
    }
    // Cleared so that an old error is not reported; still zero after a failure, it means the
    // system gave no reason.
    errno = 0;
    if (stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4) == 0) {
        error = errno != 0 ? std::generic_category().message(errno) : std::string("the PNG writer failed");
        return false;
    }
    return true;
}

std::optional<PixelBuffer> ReadPng(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes stb expand every picture to RGBA, whatever the file holds, so
    // the byte count below fits. The deleter frees stb's memory on each way out.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                  stbi_image_free);
    if (!data) return std::nullopt;
    PixelBuffer picture;
    picture.width = width;
    picture.height = height;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    picture.rgba.assign(data.get(), data.get() + bytes);
    return picture;
}

}  // namespace platform::desktop
