#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/Color.h"
#include "platform/SpriteCatalogue.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/PixelBuffer.h"
#include "platform/desktop/SceneDrawer.h"
#include "platform/desktop/SdlPainter.h"
#include "platform/desktop/Viewport.h"

namespace platform {
class Engine;
}

namespace platform::desktop {

inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct WindowOptions {
    int width = 540;
    int height = 960;
    // No display: SDL's offscreen driver and its software renderer, for
    // screenshots. Nothing is shown and no event comes from a person.
    bool offscreen = false;
    std::string title = "Gruffwhisk";
    std::filesystem::path font = kDefaultFont;
    Color background{0.07f, 0.09f, 0.11f, 1.0f};
};

// The game's window on a desktop: it shows the running game and turns what the
// person does into what the phone would report. The left mouse button is the
// one finger (down, held, dragged, up, in the game's screen pixels); Escape
// and Backspace are the back key; losing the focus or being minimised sends
// the application to the background, getting them back resumes it; closing
// the window quits (the engine saves the store). The view keeps the game's
// 9:16 shape in any window size, with bars at the sides.
//
// One window at a time: it starts SDL and shuts it down.
class DesktopWindow {
public:
    // Null, with the reason, when there is no display to open it on.
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, const SpriteCatalogue& sprites,
                                               std::string& error);

    class Token {  // only Open makes windows
        friend class DesktopWindow;
        Token() = default;
    };
    DesktopWindow(Token, const WindowOptions& options, const SpriteCatalogue& sprites);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Hands every event since the last call to the engine.
    void PumpEvents(Engine& engine);
    void HandleEvent(const SDL_Event& event, Engine& engine);
    // Sleeps until an event comes or `milliseconds` pass (a minimised window draws nothing).
    void WaitForEvent(int milliseconds);

    bool closed() const { return closed_; }
    bool paused() const { return paused_; }
    bool minimised() const { return minimised_; }
    bool vsync() const { return vsync_; }

    // Draws the running game and shows it.
    void Present(Engine& engine);
    // Draws the running game into a picture, the size of the window's drawing area.
    PixelBuffer Screenshot(Engine& engine);

    const Viewport& viewport() const { return viewport_; }
    const SceneDrawer& drawer() const { return drawer_; }

private:
    bool Create(std::string& error);
    bool OpenWindow(std::string& error);  // SDL, the window, its renderer
    void Draw(Engine& engine);
    void FitView();
    Vector2 ScreenPoint(int windowX, int windowY) const;
    void SetBackground(Engine& engine, bool focused, bool minimised);

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    SceneDrawer drawer_;
    DrawList list_;
    Viewport viewport_;
    bool sdlStarted_ = false;
    bool vsync_ = false;
    bool closed_ = false;
    bool focused_ = true;  // a new window counts as in front until told otherwise
    bool minimised_ = false;
    bool paused_ = false;
    bool fingerDown_ = false;
};

}  // namespace platform::desktop
