/*
 * Turns the command line into a checked SimOptions or a single error message. ParseSimOptions
 * walks the arguments once, finds each value flag in a table and lets its setter check and store
 * the value. The set of flags already seen catches repeats and later tells a given value from a
 * default. Rules that involve several options are checked after the walk, so the order of the
 * arguments does not matter to them.
 */
#include "app/SimOptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>

#include "app/BuiltInFlight.h"
#include "app/Simulation.h"

namespace app {

namespace {

// The whole text must be used up: "1.5" and "1e3" pass, while "1.5s", " 1" and "+1" do not.
// from_chars ignores the locale, so the decimal sign is always a point. It also accepts "inf" and
// "nan", which the callers must refuse.
std::optional<double> ParseDouble(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    // from_chars would take a leading '-' for signed types only, but say it plainly: digits only.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Overflow is an error here, not a wrap: 18446744073709551615 passes and 18446744073709551616
    // gives nullopt.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Shortest form that reads back the same: 0.1, not 0.100000.
std::string Number(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 is enough and the result
    // needs no error check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

using Setter = std::function<std::optional<std::string>(SimOptions&, std::string_view)>;

// One option that takes a value. The setter returns nullopt on success and changes the options
// only then.
struct Flag {
    std::string_view name;
    Setter set;  // gives an error message for a bad value
};

std::optional<std::string> SetSeconds(SimOptions& options, std::string_view value) {
    const std::optional<double> seconds = ParseDouble(value);
    // isfinite is needed besides the sign test, because NaN is not below 0 and would pass it. Zero
    // is allowed.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) {
        return "--seconds needs a number of seconds, 0 or more, not " + Quoted(value);
    }
    options.seconds = *seconds;
    return std::nullopt;
}

std::optional<std::string> SetFrameTime(SimOptions& options, std::string_view value) {
    const std::optional<double> frameTime = ParseDouble(value);
    // A frame longer than a second is no phone's frame; the cap also keeps the float the engine steps by sane.
    if (!frameTime || !std::isfinite(*frameTime) || *frameTime <= 0.0 || *frameTime > 1.0) {
        return "--frame-time needs a number of seconds above 0 and at most 1, not " + Quoted(value);
    }
    options.frameTime = *frameTime;
    return std::nullopt;
}

std::optional<std::string> SetSeed(SimOptions& options, std::string_view value) {
    const std::optional<std::uint64_t> seed = ParseUnsigned(value);
    // The upper bound in the message is the largest 64-bit unsigned value, so overflow and stray
    // characters can share it.
    if (!seed) return "--seed needs a whole number from 0 to 18446744073709551615, not " + Quoted(value);
    options.seed = *seed;
    return std::nullopt;
}

std::optional<std::string> SetClock(SimOptions& options, std::string_view value) {
    // The accepted forms are whatever DateTime::Parse reads; nothing is checked beyond that.
    const std::optional<platform::DateTime> clock = platform::DateTime::Parse(value);
    if (!clock) return "--clock needs a date and time such as \"6/30/2026 9:00:00 PM\", not " + Quoted(value);
    options.clock = *clock;
    return std::nullopt;
}

// Built on the first call and kept for the life of the program, so pointers to its entries and
// views of their names stay valid. The size must match the number of entries: one too few would
// leave a Flag with no name and an empty setter. Flags without a value are handled in
// ParseSimOptions instead.
const std::array<Flag, 8>& Flags() {
    static const std::array<Flag, 8> flags{{
        {"--scene",
         [](SimOptions& o, std::string_view v) -> std::optional<std::string> {
             o.scene = std::string(v);
             return std::nullopt;
         }},
        {"--seconds", SetSeconds},
        {"--seed", SetSeed},
        {"--input",
         [](SimOptions& o, std::string_view v) -> std::optional<std::string> {
             o.inputFile = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--prefs",
         [](SimOptions& o, std::string_view v) -> std::optional<std::string> {
             o.prefsFile = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--report",
         [](SimOptions& o, std::string_view v) -> std::optional<std::string> {
             o.report = std::string(v);
             return std::nullopt;
         }},
        {"--frame-time", SetFrameTime},
        {"--clock", SetClock},
    }};
    return flags;
}

// nullptr means an unknown flag. Names must match in full; shortened forms are not accepted.
const Flag* FindFlag(std::string_view name) {
    for (const Flag& flag : Flags()) {
        if (flag.name == name) return &flag;
    }
    return nullptr;
}

}  // namespace

std::string_view FlagValue(std::span<const std::string_view> args, std::size_t& i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    // Cuts at the first '=', so "--input=a=b" gives "a=b". This form also allows a value that
    // itself starts with "--".
    if (equals != std::string_view::npos) return arg.substr(equals + 1);
    // Only a double dash marks a following flag. A single one is taken as a value, which lets
    // "--report -" work and sends "--seconds -5" on to SetSeconds for its own message.
    if (i + 1 < args.size() && !args[i + 1].starts_with("--")) return args[++i];
    return {};
}

std::variant<SimOptions, SimOptionsError> ParseSimOptions(std::span<const std::string_view> args) {
    SimOptions options;
    // Holds views, not copies; they point into `args` or the flag table, and both outlast this
    // call.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Returns at once, so arguments after --help are not checked, but a mistake before it is
        // still reported.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (!arg.starts_with("--")) return SimOptionsError{"unexpected argument " + Quoted(arg)};

        const std::size_t equals = arg.find('=');
        // Without '=' the position is npos, and substr then gives the whole argument.
        const std::string_view name = arg.substr(0, equals);
        if (name == "--flight" || name == "--summary") {
            if (equals != std::string_view::npos) return SimOptionsError{std::string(name) + " takes no value"};
            // insert reports false in `second` when the name is already there, which is how a
            // repeat is noticed.
            if (!seen.insert(name).second) return SimOptionsError{std::string(name) + " is given twice"};
            (name == "--flight" ? options.flight : options.summary) = true;
            continue;
        }
        const Flag* flag = FindFlag(name);
        if (flag == nullptr) return SimOptionsError{"unknown option " + Quoted(name)};
        // The name is stored without its value, so "--seed 3 --seed=4" is caught as a repeat
        // although the two are written differently.
        if (!seen.insert(flag->name).second) return SimOptionsError{std::string(name) + " is given twice"};

        // May move i onto the value, so the loop's own step then lands on the next flag. For
        // "--seed 3" at i = 0 it returns "3" with i = 1, and the loop goes on at 2.
        const std::string_view value = FlagValue(args, i);
        // "--seed=" and a --seed with nothing after it both end here.
        if (value.empty()) return SimOptionsError{std::string(name) + " needs a value"};
        if (auto error = flag->set(options, value)) return SimOptionsError{std::move(*error)};
    }
    // Done after the loop, so "--seconds 5 --flight" and "--flight --seconds 5" mean the same.
    if (options.flight) {
        if (options.inputFile) return SimOptionsError{"--flight plays its own input and cannot take --input too"};
        if (!seen.contains("--scene")) options.scene = std::string(kBuiltInFlightScene);
        // `seen` is asked because options.seconds already holds its default, so the value alone
        // cannot show whether it was given.
        if (!seen.contains("--seconds")) options.seconds = kBuiltInFlightSeconds;
    }
    // An absent report does not equal "-", so --summary alone passes.
    if (options.summary && options.report == "-") {
        return SimOptionsError{"--summary and --report - would both write to stdout; give the report a file"};
    }
    // Waits until the flight has set its length, since both numbers decide the count. For example,
    // 2000000 s at 0.001 s per frame is about 2000000000 frames, twice the limit.
    if (FramesToReach(options.seconds, options.frameTime) > kMaxRunFrames) {
        return SimOptionsError{"--seconds " + Number(options.seconds) + " at --frame-time " +
                               Number(options.frameTime) + " is more than " + std::to_string(kMaxRunFrames) +
                               " frames"};
    }
    return options;
}

// The defaults in this text are typed by hand. A change to the defaults in SimOptions, the
// flight's scene or length, or the exit codes must be repeated here.
std::string SimUsage() {
    return "usage: gruffwhisk-sim [--scene NAME|INDEX] [--seconds S] [--seed N] [--input FILE | --flight]\n"
           "                      [--prefs FILE] [--report FILE|-] [--summary] [--frame-time S]\n"
           "                      [--clock TEXT] [--help]\n"
           "\n"
           "Runs the game headless at a fixed frame time and plays a script of touches.\n"
           "\n"
           "  --scene NAME|INDEX  scene to start in, by name or build index\n"
           "                      (default: SplashScene, or Demo while there is none)\n"
           "  --seconds S         seconds of device time to run (default 10)\n"
           "  --seed N            seed of the game's random source (default 0)\n"
           "  --input FILE        touch and device events to play, one per line:\n"
           "                      <seconds> press X Y | move X Y | release | back | pause | resume | quit\n"
           "                      | clock TEXT (sets the phone's clock, also backwards)\n"
           "  --flight            play the built-in flight instead: the start circle, steering, the\n"
           "                      weapon screen and a tap on the bomb, then low in the view until\n"
           "                      boss time (starts on scene 1 and runs 70 s unless told otherwise)\n"
           "  --prefs FILE        the preference store (default: gruffwhisk/preferences.json\n"
           "                      under $XDG_DATA_HOME, else ~/.local/share; kept between runs)\n"
           "  --report FILE|-     write a JSON report of the run to FILE, or to stdout with -\n"
           "  --summary           print a short account of the run for a person on stdout\n"
           "  --frame-time S      seconds per frame (default 1/60)\n"
           "  --clock TEXT        the phone's clock at the start, in its own form, such as\n"
           "                      \"6/30/2026 9:00:00 PM\"; it runs on from there (default: the system's)\n"
           "  --help              show this and exit\n"
           "\n"
           "Exit status: 0 done, 1 the run failed (files, input), 2 wrong arguments.\n";
}

}  // namespace app
