/*
 * Runs the game's window on SDL: Create picks a video driver, OpenWindow makes the window,
 * renderer and painter, and the destructor undoes whatever was reached. Events come in through
 * HandleEvent, which turns them into queued touches, back presses, pauses and one quit for the
 * engine. Pictures go out through Draw, which fills the draw list from the scene and paints it;
 * Present then shows the result, while Screenshot reads it back.
 */
#include "platform/desktop/DesktopWindow.h"

#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform::desktop {

namespace {

constexpr const char* kEglDriverVariable = "SDL_VIDEO_EGL_DRIVER";

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, const SpriteCatalogue& sprites,
                                                   std::string& error) {
    auto window = std::make_unique<DesktopWindow>(Token{}, options, sprites);
    if (!window->Create(error)) return nullptr;
    return window;
}

DesktopWindow::DesktopWindow(Token, const WindowOptions& options, const SpriteCatalogue& sprites)
    : options_(options), drawer_(sprites) {}

// Undone in reverse order of making: the painter uses the renderer, the renderer belongs to the
// window, and SDL must outlive both. Each test allows for an opening that stopped halfway.
DesktopWindow::~DesktopWindow() {
    painter_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

// SDL reads the driver hint as it starts, so the choice has to be made before OpenWindow. For a
// visible window with no driver named in the environment, DISPLAY alone gives x11, neither display
// variable gives KMSDRM, and with WAYLAND_DISPLAY set SDL chooses for itself.
bool DesktopWindow::Create(std::string& error) {
    // True only if the variable was unset and is set here; a value that was already there is
    // neither replaced nor removed.
    bool eglOverridden = false;
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const bool noDisplay = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    if (options_.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The offscreen driver loads the system's EGL as it starts and makes windows, for GL
        // windows; this one draws in software, so it is kept from loading any.
        if (std::getenv(kEglDriverVariable) == nullptr) eglOverridden = setenv(kEglDriverVariable, "none", 1) == 0;
    } else if (!driverChosen && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // Left to itself SDL would try every driver in turn and settle for its
        // offscreen one: a window nobody sees. Without a display server only
        // a console of its own will do.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, noDisplay ? "KMSDRM" : "x11");
    }
    const bool made = OpenWindow(error);
    // Back to unset, so that processes started later do not inherit the override.
    if (eglOverridden) unsetenv(kEglDriverVariable);
    return made;
}

bool DesktopWindow::OpenWindow(std::string& error) {
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const bool noDisplay = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = !options_.offscreen && !driverChosen && noDisplay
                    ? "neither DISPLAY nor WAYLAND_DISPLAY is set, and there is no console display"
                    : SDL_GetError();
        // sdlStarted_ is still false, so the destructor will not clean up after this failed start.
        // The later failures leave their cleanup to it.
        SDL_Quit();
        return false;
    }
    sdlStarted_ = true;
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // SDL can start successfully on a driver that shows nothing. That counts as a failure unless
    // the environment or the offscreen option asked for it.
    if (!options_.offscreen && !driverChosen && (driver == "offscreen" || driver == "dummy")) {
        error = "SDL found no display, only its " + driver + " driver";
        return false;
    }

    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options_.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (window_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    if (!options_.offscreen) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        vsync_ = renderer_ != nullptr;
    }
    // Reached by offscreen windows, and by visible ones whose accelerated renderer could not be
    // made.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    // Vsync is a request the renderer may not grant, so its own flags replace the guess made
    // above.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    painter_ = std::make_unique<SdlPainter>(renderer_, options_.font);
    FitView();
    return true;
}

// Refits the view to the renderer's pixels, or to the window's size if those cannot be had. The
// game's screen size is passed back in unchanged; only the target differs.
void DesktopWindow::FitView() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
    viewport_ = Viewport::Fit(width, height, viewport_.screenWidth, viewport_.screenHeight);
}

Vector2 DesktopWindow::ScreenPoint(int windowX, int windowY) const {
    // On a high-density display the drawing area has more pixels than the window has points.
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // A window 540 points wide with 1080 output pixels gives a factor of 2, so x = 10 becomes (10
    // + 0.5) * 2 = 21: the half aims at the middle of the point. A zero size falls back to 1
    // instead of dividing.
    const float sx = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1.0f;
    return viewport_.ToScreen((static_cast<float>(windowX) + 0.5f) * sx, (static_cast<float>(windowY) + 0.5f) * sy);
}

// The pause follows from both flags together, and the engine hears only of changes. Losing the
// focus and then being minimised pauses once; being restored without the focus does not resume
// yet. The flags are stored before the early return so the next event starts from the true state.
void DesktopWindow::SetBackground(Engine& engine, bool focused, bool minimised) {
    focused_ = focused;
    minimised_ = minimised;
    const bool paused = !focused_ || minimised_;
    if (paused == paused_) return;
    paused_ = paused;
    // A finger cannot stay down on a phone that went to the background.
    if (paused_ && fingerDown_) {
        engine.input().QueueRelease();
        fingerDown_ = false;
    }
    engine.ApplicationPause(paused_);
}

void DesktopWindow::HandleEvent(const SDL_Event& event, Engine& engine) {
    InputState& input = engine.input();
    switch (event.type) {
        case SDL_QUIT:
            // Closing the last window makes SDL send both a window close and a quit; the flag lets
            // ApplicationQuit run for whichever comes first.
            if (!closed_) {
                closed_ = true;
                engine.ApplicationQuit();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !fingerDown_ && !paused_) {
                fingerDown_ = true;
                input.QueuePress(ScreenPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Hovering without the button has no counterpart on a touch screen, so it is dropped.
            if (fingerDown_) input.QueueMove(ScreenPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A button released after SetBackground has already lifted the finger is ignored, so
            // no second release is queued.
            if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                fingerDown_ = false;
                // The release carries no position, so the last one is queued ahead of it.
                input.QueueMove(ScreenPoint(event.button.x, event.button.y));
                input.QueueRelease();
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key down sends repeats; only the first press counts as back.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                 event.key.keysym.sym == SDLK_AC_BACK)) {
                input.QueueBack();
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: SetBackground(engine, false, minimised_); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: SetBackground(engine, true, minimised_); break;
                case SDL_WINDOWEVENT_MINIMIZED: SetBackground(engine, focused_, true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: SetBackground(engine, focused_, false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: FitView(); break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (!closed_) {
                        closed_ = true;
                        engine.ApplicationQuit();
                    }
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

void DesktopWindow::PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) HandleEvent(event, engine);
}

// With no event to fill in, SDL leaves the one that woke it in the queue, where PumpEvents finds
// it.
void DesktopWindow::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

// Paints without presenting, so Screenshot can still read the frame: after a present the back
// buffer's contents are not guaranteed.
void DesktopWindow::Draw(Engine& engine) {
    list_.Clear();
    drawer_.Draw(engine, viewport_, list_);
    painter_->Paint(list_, viewport_, options_.background);
}

void DesktopWindow::Present(Engine& engine) {
    Draw(engine);
    SDL_RenderPresent(renderer_);
}

PixelBuffer DesktopWindow::Screenshot(Engine& engine) {
    Draw(engine);
    PixelBuffer picture;
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, and a pitch of width * 4
    // leaves no padding between rows, as PixelBuffer expects.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), width * 4) != 0) {
        Log::Warning(std::string("could not read the picture back: ") + SDL_GetError());
        // The picture already has its size and zeroed pixels, so returning it would pass for a
        // real one; an empty buffer marks the failure.
        return {};
    }
    return picture;
}

}  // namespace platform::desktop
