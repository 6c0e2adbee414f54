/*
 * Draws a finished list of triangles and texts through an SDL renderer, one frame per Paint call.
 * Paint clears the target, then takes the batches in list order, so a text can lie under a later
 * shape as well as over an earlier one. Triangles are copied into a reused vertex buffer; a text
 * goes through PaintText to TextureOf, which renders it once and keeps the texture. The frame
 * counter stamps each texture when it is used, and a periodic sweep after the batches destroys
 * those left idle.
 */
#include "platform/desktop/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Log.h"

namespace platform::desktop {

namespace {

// A rendered text not drawn for this many frames is let go.
constexpr std::uint64_t kTextKeepFrames = 120;
constexpr int kMinFontPixels = 6;
constexpr int kMaxFontPixels = 256;

// Clamped first, so values outside 0 to 1 cannot wrap in the narrow type; 0.5 gives 127.5, which
// rounds to 128.
Uint8 Byte(float component) {
    return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::filesystem::path font)
    : renderer_(renderer), fontFile_(std::move(font)) {
    // Rectangles and untextured geometry take their blending from the renderer; textures carry a
    // mode of their own, set in TextureOf.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        Log::Warning(std::string("no texts: SDL_ttf did not start: ") + TTF_GetError());
        fontFailed_ = true;
    }
}

// Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if the
// start succeeded.
SdlPainter::~SdlPainter() {
    for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

// Opens each size on first request and keeps it until the destructor. One failed opening turns off
// every size, which also keeps the warning to a single line; texts already held as textures still
// draw.
TTF_Font* SdlPainter::FontOfSize(int pixels) {
    if (fontFailed_) return nullptr;
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixels);
    if (font == nullptr) {
        Log::Warning("no texts: cannot open the font '" + fontFile_.string() + "': " + TTF_GetError());
        fontFailed_ = true;
        return nullptr;
    }
    fonts_.emplace(pixels, font);
    return font;
}

const SdlPainter::CachedText* SdlPainter::TextureOf(const DrawText& text) {
    int pixels = std::clamp(static_cast<int>(std::lround(text.pixelHeight)), kMinFontPixels, kMaxFontPixels);
    const SDL_Color color = ToSdl(text.color);
    const int maxWidth = static_cast<int>(text.maxWidth);
    // The key holds what shapes the pixels. Alpha is left out because it is applied at drawing
    // time, so a fading text reuses one texture. The separator keeps digits at the text's end from
    // running into the numbers.
    std::string key = text.text;
    for (int number : {pixels, maxWidth, int{color.r}, int{color.g}, int{color.b}}) {
        key += '\x1f';
        key += std::to_string(number);
    }
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = paints_;
        return &it->second;
    }
    TTF_Font* font = FontOfSize(pixels);
    if (font == nullptr) return nullptr;
    // Too wide for its room: smaller, in proportion.
    int width = 0;
    int height = 0;
    // A maxWidth of 0 means no limit. At 30 pixels, a text 300 wide with room for 200 is rendered
    // at 30 * 200 / 300 = 20. The minimum size wins over the width, so a very long text can still
    // stick out.
    if (maxWidth > 0 && TTF_SizeUTF8(font, text.text.c_str(), &width, &height) == 0 && width > maxWidth) {
        pixels = std::max(kMinFontPixels, pixels * maxWidth / width);
        font = FontOfSize(pixels);
        if (font == nullptr) return nullptr;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), {color.r, color.g, color.b, 255});
    // Failures are not cached, so the next paint tries again.
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    CachedText cached{texture, surface->w, surface->h, paints_};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The pointer stays good while other texts are added, since the map never moves its elements;
    // only DropUnused ends it.
    return &texts_.emplace(std::move(key), cached).first->second;
}

void SdlPainter::PaintText(const DrawText& text) {
    if (!(text.color.a > 0.0f)) return;
    const CachedText* cached = TextureOf(text);
    if (cached == nullptr) return;
    // The texture was rendered opaque, and its alpha is set before every copy because texts
    // differing only in alpha share it.
    SDL_SetTextureAlphaMod(cached->texture, Byte(text.color.a));
    const SDL_FRect where{text.center.x - static_cast<float>(cached->width) * 0.5f,
                          text.center.y - static_cast<float>(cached->height) * 0.5f,
                          static_cast<float>(cached->width), static_cast<float>(cached->height)};
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &where);
}

void SdlPainter::DropUnused() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // With a sweep every 120 paints, an idle texture goes between 121 and 240 paints after its
        // last use.
        if (paints_ - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::Paint(const DrawList& list, const Viewport& viewport, Color background) {
    ++paints_;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Color fill = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, 255);
    const SDL_FRect view{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderFillRectF(renderer_, &view);

    const std::vector<DrawVertex>& vertices = list.vertices();
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.text) {
            for (std::size_t i = 0; i < batch.count; ++i) PaintText(list.texts()[batch.first + i]);
            continue;
        }
        vertices_.clear();
        for (std::size_t i = 0; i < batch.count; ++i) {
            const DrawVertex& v = vertices[batch.first + i];
            vertices_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {0.0f, 0.0f}});
        }
        // Without an index list, each three vertices in a row form one triangle.
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    }
    if (paints_ % kTextKeepFrames == 0) DropUnused();
}

}  // namespace platform::desktop
