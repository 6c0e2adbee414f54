/*
 * Splits the command line of the windowed game into its own options and those of the headless
 * runner. ParseGameOptions makes one pass over the arguments, handling its four flags itself and
 * collecting the others unread in runArgs. Only after that pass does ParseSimOptions check the
 * collected ones, so a mistake in the game's own flags is reported first. Written then searches
 * runArgs again to find out which options the user really typed.
 */
#include "app/desktop/GameOptions.h"

#include <charconv>
#include <set>

namespace app {

namespace {

// The whole text has to be a number in range: from_chars skips no blanks and takes no plus sign,
// so " 540" and "+540" fail, and "540px" fails because parsing stops before the end.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < kMinWindowSide || value > kMaxWindowSide) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// no number. The options change only when both sides are good.
bool SetSize(GameOptions& options, std::string_view value) {
    const std::size_t x = value.find('x');
    if (x == std::string_view::npos) return false;
    const std::optional<int> width = ParseSide(value.substr(0, x));
    const std::optional<int> height = ParseSide(value.substr(x + 1));
    if (!width || !height) return false;
    options.width = *width;
    options.height = *height;
    return true;
}

bool Written(const std::vector<std::string>& args, std::string_view flag) {
    for (const std::string& arg : args) {
        // Matches "--seconds" and "--seconds=5" but not a longer flag that merely begins the same
        // way, hence the test for '=' right after the name.
        if (arg == flag || (arg.starts_with(flag) && arg.size() > flag.size() && arg[flag.size()] == '=')) return true;
    }
    return false;
}

}  // namespace

std::variant<GameOptions, SimOptionsError> ParseGameOptions(std::span<const std::string_view> args) {
    GameOptions options;
    // Holds the game's own flag names without their values, so "--size 90x90 --size=100x100"
    // counts as a repeat. Repeats of the runner's options are not looked for here.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Help wins over whatever follows it, which is left unchecked; an error in an earlier
            // argument has already been returned.
            return options;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const bool switchFlag = name == "--offscreen" || name == "--mute";
        const bool valueFlag = name == "--screenshot" || name == "--size";
        if (!switchFlag && !valueFlag) {
            // The runner's: it and its value go on unread.
            options.runArgs.emplace_back(arg);
            if (arg.starts_with("--") && equals == std::string_view::npos && i + 1 < args.size() &&
                !args[i + 1].starts_with("--")) {
                // Taking the value along matters for "--scene -h": left to the next turn, the "-h"
                // would be read as a call for help. A lone "-", as in "--report -", passes as a
                // value too.
                options.runArgs.emplace_back(args[++i]);
            }
            continue;
        }
        if (!seen.insert(name).second) return SimOptionsError{std::string(name) + " is given twice"};
        if (switchFlag) {
            if (equals != std::string_view::npos) return SimOptionsError{std::string(name) + " takes no value"};
            (name == "--offscreen" ? options.offscreen : options.mute) = true;
            continue;
        }
        const std::string_view value = FlagValue(args, i);
        if (value.empty()) return SimOptionsError{std::string(name) + " needs a value"};
        if (name == "--screenshot") {
            options.screenshot = std::filesystem::path(value);
        } else if (!SetSize(options, value)) {
            // Of the two flags that take a value only --size gets this far, so the message can
            // name it outright.
            return SimOptionsError{"--size needs WIDTHxHEIGHT, each from " + std::to_string(kMinWindowSide) + " to " +
                                   std::to_string(kMaxWindowSide) + " pixels, not \"" + std::string(value) + "\""};
        }
    }

    std::vector<std::string_view> runViews(options.runArgs.begin(), options.runArgs.end());
    auto run = ParseSimOptions(runViews);
    // The runner's complaint is handed on in its own words.
    if (auto* error = std::get_if<SimOptionsError>(&run)) return std::move(*error);
    options.run = std::get<SimOptions>(run);
    if (options.offscreen && !options.screenshot) {
        return SimOptionsError{"--offscreen draws only for --screenshot FILE"};
    }
    // The parsed run cannot tell a default from the same value typed by the user, so the raw
    // arguments are asked.
    options.secondsGiven = Written(options.runArgs, "--seconds");
    options.frameTimeGiven = Written(options.runArgs, "--frame-time");
    options.inputGiven = Written(options.runArgs, "--input");
    options.reportGiven = Written(options.runArgs, "--report");
    return options;
}

// The defaults are written out by hand in this text: 540x960 has to change along with width and
// height in GameOptions.
std::string GameUsage() {
    return "usage: gruffwhisk [--scene NAME|INDEX] [--seconds S] [--seed N] [--input FILE]\n"
           "                  [--prefs FILE] [--report FILE|-] [--frame-time S]\n"
           "                  [--size WxH] [--mute] [--screenshot FILE] [--offscreen] [--help]\n"
           "\n"
           "Plays the game in a window: the mouse is the finger, Escape or Backspace the\n"
           "back key. Without a display it says so and runs the headless scripted flight.\n"
           "\n"
           "  --scene NAME|INDEX  scene to start in (default: SplashScene, or stage 1 while\n"
           "                      there is none)\n"
           "  --seconds S         quit after S seconds of play (default: when the window closes)\n"
           "  --seed N            seed of the game's random source (default 0)\n"
           "  --input FILE        touch and device events to play, as gruffwhisk-sim takes them\n"
           "  --prefs FILE        the preference store (default: as gruffwhisk-sim)\n"
           "  --report FILE|-     write the run's JSON report at the end, as gruffwhisk-sim does\n"
           "  --frame-time S      fixed seconds per frame (default: measured)\n"
           "  --size WxH          the window's size in pixels (default 540x960)\n"
           "  --mute              no sound\n"
           "  --screenshot FILE   write the last frame as a PNG at the end\n"
           "  --offscreen         no window: run as gruffwhisk-sim does (fixed frames, 10 s by\n"
           "                      default) and draw only the --screenshot, in software\n"
           "  --help              show this and exit\n"
           "\n"
           "Exit status: 0 done, 1 the run failed (files, input, drawing), 2 wrong arguments.\n";
}

}  // namespace app
