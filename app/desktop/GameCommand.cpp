/*
 * Runs the game from its command line in one of three ways: in a window, offscreen with a picture
 * of the last frame, or as a headless flight when no window can be opened. Each way ends in
 * RunSimCommand, and they differ in the arguments passed and in the RunHooks filled in: play
 * replaces the frame loop with RunWindowLoop, finish draws the screenshot. The hooks hold
 * references to locals of Run, which therefore have to live until RunSimCommand returns. The link
 * functions supply further addresses for the handler that opens URLs.
 */
#include "app/desktop/GameCommand.h"

#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/SimCommand.h"
#include "app/Simulation.h"
#include "app/desktop/GameOptions.h"
#include "app/desktop/WindowLoop.h"
#include "content/art/SoundLooks.h"
#include "content/art/SpriteLooks.h"
#include "content/stage/AdService.h"
#include "platform/Engine.h"
#include "platform/SceneCatalog.h"
#include "platform/desktop/AudioOutput.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/PngFile.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using platform::desktop::DesktopWindow;
using platform::desktop::WindowOptions;

constexpr const char* kProgram = "gruffwhisk";

// The phone starts the game at its splash; while there is none, at stage 1.
std::optional<std::string> GameStartScene(const platform::SceneCatalog& scenes) {
    if (scenes.Find(kSplashScene) != nullptr) return std::string(kSplashScene);
    // The scene with build index 1 is handed back by its name, since the result is a scene name
    // and not an index.
    if (const platform::SceneCatalog::Entry* first = scenes.Find(1)) return first->name;
    return std::nullopt;
}

WindowOptions WindowOf(const GameOptions& options) {
    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.offscreen = options.offscreen;
    return window;
}

// The result is the exit status that the finish hooks return. On failure the reason is written
// without program name or line end, unlike the messages Run prints itself.
int WriteScreenshot(DesktopWindow& window, platform::Engine& engine, const fs::path& path, std::ostream& reason) {
    const platform::desktop::PixelBuffer picture = window.Screenshot(engine);
    std::string error;
    if (!platform::desktop::WritePng(path, picture, error)) {
        reason << "cannot write the screenshot '" << path.string() << "': " << error;
        return kExitRunFailed;
    }
    return kExitOk;
}

// Without a display: the runner's built-in flight with its summary, unless
// the command line names its own input or output.
std::vector<std::string> FlightArgs(const GameOptions& options) {
    std::vector<std::string> args = options.runArgs;
    // The flag is added only when the run has neither an input file nor a flight already, so it is
    // not passed twice; the summary below follows the same pattern.
    if (!options.inputGiven && !options.run.flight) args.emplace_back("--flight");
    if (!options.reportGiven && !options.run.summary) args.emplace_back("--summary");
    return args;
}

// The views point into the strings of args, so args must outlive the call. A temporary list, as
// FlightArgs returns, does: it lasts until the calling expression ends.
int RunFor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const RunHooks& hooks) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    return RunSimCommand(views, out, err, hooks);
}

int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    auto parsed = ParseGameOptions(args);
    if (const auto* error = std::get_if<SimOptionsError>(&parsed)) {
        err << kProgram << ": " << error->message << " (see --help)\n";
        return kExitUsage;
    }
    // A reference into parsed, which the hooks capture in turn, so parsed must stay untouched
    // until the run is over.
    const GameOptions& options = std::get<GameOptions>(parsed);
    if (options.help) {
        out << GameUsage();
        return kExitOk;
    }
    const platform::SpriteCatalogue& sprites = content::GameSpriteLooks();
    RunHooks hooks;
    hooks.program = kProgram;
    hooks.defaultScene = GameStartScene;

    if (options.offscreen) {
        // The run is gruffwhisk-sim's; only its last frame is drawn.
        hooks.finish = [&](platform::Engine& engine, const RunOutcome&, std::ostream& reason) {
            std::string error;
            auto window = DesktopWindow::Open(WindowOf(options), sprites, error);
            if (!window) {
                reason << "cannot draw offscreen: " << error;
                return kExitRunFailed;
            }
            // The screenshot can be dereferenced unchecked because ParseGameOptions refuses
            // --offscreen without --screenshot.
            return WriteScreenshot(*window, engine, *options.screenshot, reason);
        };
        return RunFor(options.runArgs, out, err, hooks);
    }

    std::string error;
    auto window = DesktopWindow::Open(WindowOf(options), sprites, error);
    if (!window) {
        err << kProgram << ": no display to open the window on (" << error
            << "); running the headless scripted flight instead\n";
        // Neither play nor finish is set at this point, so the run gets only the program name and
        // the default scene from the hooks.
        return RunFor(FlightArgs(options), out, err, hooks);
    }
    std::unique_ptr<platform::desktop::AudioOutput> audio;
    if (!options.mute) {
        audio = platform::desktop::AudioOutput::Open(content::GameSoundLooks(), error);
        // Missing sound does not stop the game: audio stays null, which RunWindowLoop and the play
        // hook both check for.
        if (!audio) err << kProgram << ": playing without sound (" << error << ")\n";
    }
    // Declared outside the play hook because the URL handler keeps a reference to it and remains
    // set on the phone after play has returned. It is filled inside play, as the game's own links
    // depend on the engine's application identifier.
    std::optional<platform::desktop::LinkOpener> links;

    hooks.play = [&](platform::Engine& engine, std::span<const InputEvent> events, const SimOptions& run,
                     const std::function<void()>& afterFrame) {
        // The game's own links, and whatever else the file lists.
        std::vector<std::string> addresses = content::OutgoingLinks(engine.phone().applicationIdentifier());
        for (std::string& address : ReadLinkAddresses(LinkAddressesFile())) addresses.push_back(std::move(address));
        links.emplace(std::move(addresses));
        engine.phone().SetUrlHandler([&links](const std::string& url) { links->Open(url); });
        WindowLoopOptions loop;
        // The parsed run carries a length even when none was written. Copying it unasked would end
        // the window's run after the headless default, so the loop's field stays empty instead;
        // the frame time is treated the same way.
        if (options.secondsGiven) loop.seconds = run.seconds;
        if (options.frameTimeGiven) loop.frameTime = run.frameTime;
        const RunOutcome outcome = RunWindowLoop(engine, *window, audio.get(), events, loop, afterFrame);
        if (audio) audio->Silence();
        return outcome;
    };
    if (options.screenshot) {
        hooks.finish = [&](platform::Engine& engine, const RunOutcome&, std::ostream& reason) {
            return WriteScreenshot(*window, engine, *options.screenshot, reason);
        };
    }
    return RunFor(options.runArgs, out, err, hooks);
}

}  // namespace

std::vector<std::string> ReadLinkAddresses(const fs::path& file) {
    std::vector<std::string> addresses;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        // Only a '#' that is the first visible character makes a comment; one further along stays
        // part of the address.
        if (start == std::string::npos || line[start] == '#') continue;
        const std::size_t end = line.find_last_not_of(" \t\r");
        // With two leading blanks, "  abc " has start 2 and end 4, so 3 characters are kept. The
        // end is sure to exist, since start has found a visible character.
        addresses.push_back(line.substr(start, end - start + 1));
    }
    return addresses;
}

fs::path LinkAddressesFile() { return platform::EngineConfig{}.resourceRoot / "config" / "links.txt"; }

int RunGameCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    try {
        return Run(args, out, err);
    } catch (const std::exception& exception) {
        err << kProgram << ": the run failed: " << exception.what() << '\n';
    } catch (...) {
        err << kProgram << ": the run failed\n";
    }
    // Both handlers fall through to here, so an exception becomes the status of a failed run and
    // not of wrong arguments.
    return kExitRunFailed;
}

}  // namespace app
