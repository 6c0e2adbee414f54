/*
 * Carries one run from the command line to an exit status: it parses the options, reads the input,
 * sets up the engine, plays the frames, then writes the report and the summary. Command::Run holds
 * that order, and a step that fails reports one line through Fail and returns its status at once.
 * The watchers see the run only through the afterFrame callback handed to the player. Hooks can
 * replace the default scene, the playing and the closing step, while the rest is shared.
 */
#include "app/SimCommand.h"

#include <cerrno>
#include <exception>
#include <fstream>
#include <functional>
#include <ostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/BuiltInFlight.h"
#include "app/InputScript.h"
#include "app/PanelWatch.h"
#include "app/RunReport.h"
#include "app/RunSummary.h"
#include "app/RunWatch.h"
#include "app/SimOptions.h"
#include "app/Simulation.h"
#include "content/Content.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Picks the default preference store only; messages are named by hooks_.program instead.
constexpr const char* kAppName = "gruffwhisk";

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Takes 0 to mean that the library left no reason, which is why callers clear errno before they
// open or write.
std::string ErrnoText(int error) {
    return error != 0 ? std::generic_category().message(error) : std::string("unknown error");
}

// Reads the whole file; false, with the reason, when it cannot.
bool ReadFile(const fs::path& path, std::string& text, std::string& reason) {
    std::error_code error;
    // Checked first because on some systems a directory opens like a file and fails only on
    // reading. A missing path is not a directory, so it falls through to the open below, which
    // gives the reason.
    if (fs::is_directory(path, error)) {
        reason = "it is a directory";
        return false;
    }
    // A successful call need not reset errno, so an older error could otherwise be given as the
    // reason.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = ErrnoText(errno);
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        reason = ErrnoText(errno);
        return false;
    }
    return true;
}

// The whole file, or nothing when there is none to read.
std::optional<std::string> FileText(const fs::path& path) {
    // A missing file and an unreadable one give the same nullopt, and the reason is dropped. An
    // empty file gives an empty string, which is not equal to nullopt.
    std::string text;
    std::string reason;
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    if (!ReadFile(path, text, reason)) return std::nullopt;
    return text;
}

// Gathers the figures from the engine, the watch, the outcome and static game state, so it must
// run while the engine still exists. storeFile and storeWritten are left for the caller, who knows
// the path and the earlier contents.
RunSummary SummaryOf(platform::Engine& engine, const RunWatch& watch, const RunOutcome& outcome,
                     const LogCounts& log) {
    RunSummary summary;
    const auto& loads = engine.sceneLoads();
    summary.endScene = loads.empty() ? std::string() : loads.back().name;
    summary.endedInStage = engine.world().FindObjectOfType<gw::PlaneManager>() != nullptr;
    summary.stage = gw::LevelGenerator::currentStage;
    summary.score = gw::TovikPlane::score;
    summary.stars = gw::TovikPlane::stars;
    summary.shotsFired = watch.shotsFired();
    summary.enemiesDowned = watch.enemiesDowned();
    // The comparison adds 1 or 0, so planeLosses is the number of moments with exactly that text.
    for (const RunMoment& moment : watch.moments()) summary.planeLosses += moment.what == kPlaneShotDown;
    summary.seconds = outcome.seconds;
    summary.frames = outcome.frames;
    summary.quit = outcome.quit;
    summary.moments = watch.moments();
    summary.errors = log.errors;
    summary.warnings = log.warnings;
    return summary;
}

// Holds references to the streams and the hooks, so it must not outlive the call that made it.
class Command {
public:
    Command(std::ostream& out, std::ostream& err, const RunHooks& hooks) : out_(out), err_(err), hooks_(hooks) {}

    int Run(std::span<const std::string_view> args) {
        // The log is shared by the process, so entries from an earlier call would otherwise mix
        // with this run's.
        platform::Log::Clear();

        auto parsed = ParseSimOptions(args);
        if (const auto* error = std::get_if<SimOptionsError>(&parsed)) {
            return Fail(kExitUsage, error->message + " (see --help)");
        }
        const SimOptions& options = std::get<SimOptions>(parsed);
        // Answered before any file is touched or the engine is built.
        if (options.help) {
            out_ << SimUsage();
            return kExitOk;
        }

        std::vector<InputEvent> events;
        // The parser refuses --input together with --flight, so the order of these branches hides
        // no choice. With neither, the run has no events.
        if (options.inputFile) {
            if (int status = ReadInput(*options.inputFile, events); status != kExitOk) return status;
        } else if (options.flight) {
            events = BuiltInFlight();
        }

        platform::EngineConfig config;
        // The engine steps by a float, while the length of the run is worked out from the double
        // in options.
        config.frameTime = static_cast<float>(options.frameTime);
        config.seed = options.seed;
        config.preferencesFile = options.prefsFile ? *options.prefsFile : platform::Preferences::DefaultFile(kAppName);
        // The store moves a file it cannot read aside; a directory given by
        // mistake must not be moved like that.
        if (std::error_code error; fs::is_directory(config.preferencesFile, error)) {
            return Fail(kExitRunFailed, "the preference store " + Quoted(config.preferencesFile) + " is a directory");
        }
        platform::Engine engine(config);
        // Set before content is registered and the scene loads, so code that runs on loading
        // already finds the requested time.
        if (options.clock) engine.clock().Set(*options.clock);
        content::RegisterAll(engine);

        std::optional<std::string> requested = options.scene;
        // The hook is asked only when no scene was chosen. --flight without --scene has already
        // filled in its own, so it wins over the hook as well.
        if (!requested && hooks_.defaultScene) requested = hooks_.defaultScene(engine.scenes());
        const auto start = FindStartScene(engine.scenes(), requested);
        // An unknown scene is a wrong argument, hence status 2 and not 1.
        if (const auto* error = std::get_if<SceneLookupError>(&start)) return Fail(kExitUsage, error->message);
        const std::string startScene = std::get<const platform::SceneCatalog::Entry*>(start)->name;

        // Opened before the run, so a report that cannot be written fails at once
        // rather than after a long run.
        std::ofstream reportFile;
        // Opening empties an existing report, so a run that fails later leaves no old report
        // behind. With "-" the file stays closed.
        if (options.report && *options.report != "-") {
            if (int status = OpenReport(*options.report, reportFile); status != kExitOk) return status;
        }

        // What the store holds before the run, to tell afterwards whether the run saved.
        const std::optional<std::string> storedBefore = FileText(config.preferencesFile);
        // Comes after the store's contents were taken, because loading the scene may already save
        // something.
        if (!engine.LoadSceneNow(startScene)) return Fail(kExitRunFailed, "the scene " + startScene + " did not load");
        // Made after the start scene has loaded, yet that scene is not missed: the watch reads the
        // list of loads from its beginning on the first frame.
        std::optional<RunWatch> watch;
        if (options.summary) watch.emplace(engine);
        PanelWatch panels;
        const auto afterFrame = [&] {
            // The panels are watched on every run, the summary's watch only when asked for.
            panels.Observe(engine);
            if (watch) watch->AfterFrame();
        };
        const RunOutcome outcome =
            hooks_.play ? hooks_.play(engine, events, options, afterFrame)
                        : PlayRun(engine, events, FramesToReach(options.seconds, options.frameTime), options.frameTime,
                                  afterFrame);
        if (hooks_.finish) {
            std::ostringstream reason;
            // The hook writes its reason to a string, so Fail can put the program's name before
            // it. A failure here skips both the report and the summary.
            if (int status = hooks_.finish(engine, outcome, reason); status != kExitOk) {
                return Fail(status, reason.str());
            }
        }

        // Counted after the finish hook, so whatever that logs is included in both outputs.
        const LogCounts log = CountLog();
        if (options.report) {
            if (int status = WriteReport(*options.report, reportFile,
                                         BuildRunReport(engine, outcome, log, panels.shown()));
                status != kExitOk) {
                return status;
            }
        }
        if (watch) {
            RunSummary summary = SummaryOf(engine, *watch, outcome, log);
            summary.storeFile = config.preferencesFile.string();
            // Compares contents, not times: a store that was created, changed or removed counts as
            // written, while one rewritten with the same bytes does not.
            summary.storeWritten = FileText(config.preferencesFile) != storedBefore;
            out_ << FormatRunSummary(summary);
            // Buffered output may fail only when it is flushed, so the stream is tested after
            // this.
            out_.flush();
            if (!out_) return Fail(kExitRunFailed, "cannot write the summary to stdout");
        }
        return kExitOk;
    }

private:
    int ReadInput(const fs::path& path, std::vector<InputEvent>& events) {
        std::string text;
        std::string reason;
        if (!ReadFile(path, text, reason)) {
            return Fail(kExitRunFailed, "cannot read the input file " + Quoted(path) + ": " + reason);
        }
        auto parsed = ParseInputScript(text);
        if (const auto* error = std::get_if<InputScriptError>(&parsed)) {
            // Gives path:line: message, the form many editors can jump to, such as "tap.txt:3:
            // ...".
            return Fail(kExitRunFailed, path.string() + ":" + std::to_string(error->line) + ": " + error->message);
        }
        // Reached only after a full parse, so on failure the caller's events stay as they were.
        events = std::move(std::get<std::vector<InputEvent>>(parsed));
        return kExitOk;
    }

    // The open stream is handed back through `file` and kept until WriteReport, so the path is
    // opened only once.
    int OpenReport(const fs::path& path, std::ofstream& file) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            return Fail(kExitRunFailed, "cannot write the report " + Quoted(path) + ": it is a directory");
        }
        errno = 0;
        file.open(path, std::ios::binary | std::ios::trunc);
        if (!file) return Fail(kExitRunFailed, "cannot write the report " + Quoted(path) + ": " + ErrnoText(errno));
        return kExitOk;
    }

    // `file` is open unless the report goes to stdout ("-").
    int WriteReport(const std::string& target, std::ofstream& file, const nlohmann::json& report) {
        // A string in the store that is not UTF-8 must not cost the whole report.
        const std::string text = report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (target == "-") {
            out_ << text;
            out_.flush();
            if (!out_) return Fail(kExitRunFailed, "cannot write the report to stdout");
            return kExitOk;
        }
        errno = 0;
        file << text;
        // Closing pushes out what is still buffered. A full disk may show only now, so the check
        // follows the close; the destructor would give no sign of it.
        file.close();
        if (!file) return Fail(kExitRunFailed, "cannot write the report " + Quoted(target) + ": " + ErrnoText(errno));
        return kExitOk;
    }

    // Hands the status back so that a caller can report and leave in one return statement.
    int Fail(int status, const std::string& message) {
        err_ << hooks_.program << ": " << message << '\n';
        return status;
    }

    std::ostream& out_;
    std::ostream& err_;
    const RunHooks& hooks_;
};

}  // namespace

int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // The temporary hooks live until the call returns, which is as long as Command refers to them.
    return RunSimCommand(args, out, err, RunHooks{});
}

int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                  const RunHooks& hooks) {
    try {
        // The engine, the content and the hooks may throw from inside Run. Both handlers print one
        // line and fall through to kExitRunFailed, so a caller gets a status rather than an
        // exception.
        return Command(out, err, hooks).Run(args);
    } catch (const std::exception& exception) {
        err << hooks.program << ": the run failed: " << exception.what() << '\n';
    } catch (...) {
        err << hooks.program << ": the run failed\n";
    }
    return kExitRunFailed;
}

}  // namespace app
