#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Color.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/Viewport.h"

namespace platform::desktop {

// Paints a frame's draw list with an SDL renderer: triangles as geometry,
// texts through SDL_ttf with one font file at every size. Rendered texts are
// kept as textures while they are in use, so a steady picture makes none.
class SdlPainter {
public:
    // `renderer` must outlive the painter. Without a usable font file the
    // texts are left out (and that is logged once).
    SdlPainter(SDL_Renderer* renderer, std::filesystem::path font);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears the target: black bars round the viewport, `background` in it.
    void Paint(const DrawList& list, const Viewport& viewport, Color background);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* FontOfSize(int pixels);
    const CachedText* TextureOf(const DrawText& text);
    void PaintText(const DrawText& text);
    void DropUnused();

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool ttfStarted_ = false;
    bool fontFailed_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, CachedText> texts_;
    std::vector<SDL_Vertex> vertices_;
    std::uint64_t paints_ = 0;
};

}  // namespace platform::desktop
