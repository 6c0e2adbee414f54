/*
 * Checks how a scripted run is cut into frames and played. FramesToReach turns a time into a
 * number of frames and FramesBefore says how many of them run before an event is delivered; both
 * are tested on bare numbers first, followed by the choice of the start scene. The play tests then
 * parse a script, load a scene holding a Probe and let PlayRun drive a real engine. The Probe's
 * log, stamped with frame counts, has to match the case, and the outcome and the engine's clock
 * have to agree on the frames run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/InputScript.h"
#include "app/Simulation.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace {

using app::FramesBefore;
using app::FramesToReach;
using app::InputEvent;
using app::InputKind;
using platform::SceneCatalog;

struct FramesCase {
    double seconds;
    double frameTime;
    std::uint64_t frames;
};

TEST(SimulationFramesTest, FewestFramesThatReachTheTime) {
    // A quotient within rounding error of a whole number counts as that number, while 0.70001 /
    // 0.1 is really past 7 and needs an eighth frame. 0.51 s is 30.6 frames and rounds up to 31.
    // The count for 1e300 seconds does not fit in 64 bits and stops at the largest value, since
    // converting such a double directly would be undefined.
    const std::vector<FramesCase> cases{
        {0.0, 1.0 / 60.0, 0},
        {1.0 / 60.0, 1.0 / 60.0, 1},
        {0.5, 1.0 / 60.0, 30},
        {10.0, 1.0 / 60.0, 600},
        {4.15, 1.0 / 60.0, 249},   // 4.15 / (1/60) is a hair above 249 in doubles: not 250
        {0.7, 0.1, 7},             // 0.7 / 0.1 is a hair below 7 in doubles
        {0.70001, 0.1, 8},
        {0.51, 1.0 / 60.0, 31},
        {1.0, 0.015625, 64},
        {1e300, 1.0 / 60.0, std::numeric_limits<std::uint64_t>::max()},
    };
    for (const FramesCase& c : cases) {
        EXPECT_EQ(FramesToReach(c.seconds, c.frameTime), c.frames) << c.seconds << " s at " << c.frameTime;
    }
}

struct BeforeCase {
    InputKind kind;
    double time;
    std::uint64_t framesBefore;
};

TEST(SimulationFramesTest, TouchesGoBeforeTheFrameThatReachesThemAndDeviceEventsAfter) {
    // Frame 30 reaches 0.5 s. A press then has to be in place before that frame samples input, so
    // 29 frames run first; a pause waits until the frame is done, so 30 do. Back counts with the
    // touches: 119 at 2 s, where quit has 120. At time 0 there is no earlier frame to step back
    // to, and the unsigned count has to stay 0 instead of wrapping.
    const std::vector<BeforeCase> cases{
        {InputKind::Press, 0.0, 0},    {InputKind::Press, 0.5, 29},    {InputKind::Move, 1.0 / 60.0, 0},
        {InputKind::Release, 0.51, 30}, {InputKind::Back, 2.0, 119},   {InputKind::Pause, 0.0, 0},
        {InputKind::Pause, 0.5, 30},   {InputKind::Resume, 0.51, 31}, {InputKind::Quit, 2.0, 120},
    };
    for (const BeforeCase& c : cases) {
        const InputEvent event{c.time, c.kind, 0.0f, 0.0f, 1};
        EXPECT_EQ(FramesBefore(event, 1.0 / 60.0), c.framesBefore)
            << app::InputKindName(c.kind) << " at " << c.time;
    }
}

// ------------------------------------------------------------ start scene

void NoObjects(platform::World&) {}

// Folds both results into one string, so a test can compare names directly. The "error: " prefix
// tells a failed lookup from a scene name. The name is copied out while the catalog that owns the
// entry is still alive.
std::string StartName(const SceneCatalog& scenes, std::optional<std::string> requested) {
    const auto found = app::FindStartScene(scenes, requested);
    if (const auto* error = std::get_if<app::SceneLookupError>(&found)) return "error: " + error->message;
    return std::get<const SceneCatalog::Entry*>(found)->name;
}

TEST(SimulationStartSceneTest, DefaultIsTheSplashSceneThenTheDemo) {
    SceneCatalog both;
    // Demo is added first and still loses to SplashScene, so the order of adding does not decide.
    both.Add("Demo", -1, NoObjects);
    both.Add("SplashScene", 0, NoObjects);
    EXPECT_EQ(StartName(both, std::nullopt), "SplashScene");

    SceneCatalog demoOnly;
    // Other has build index 0 here and is passed over for Demo: the default goes by name, not by
    // the lowest index.
    demoOnly.Add("Other", 0, NoObjects);
    demoOnly.Add("Demo", -1, NoObjects);
    EXPECT_EQ(StartName(demoOnly, std::nullopt), "Demo");

    SceneCatalog neither;
    neither.Add("Other", 0, NoObjects);
    // rfind from position 0 can match only at the very start, so this tests for the prefix.
    EXPECT_EQ(StartName(neither, std::nullopt).rfind("error: ", 0), 0u);
}

TEST(SimulationStartSceneTest, ByNameOrByBuildIndex) {
    SceneCatalog scenes;
    scenes.Add("SplashScene", 0, NoObjects);
    scenes.Add("Hangar", 3, NoObjects);
    scenes.Add("Demo", -1, NoObjects);

    EXPECT_EQ(StartName(scenes, "Hangar"), "Hangar");
    EXPECT_EQ(StartName(scenes, "Demo"), "Demo");
    EXPECT_EQ(StartName(scenes, "3"), "Hangar");
    EXPECT_EQ(StartName(scenes, "0"), "SplashScene");
    // Leading zeros do not matter: the digits are read as the number 3.
    EXPECT_EQ(StartName(scenes, "003"), "Hangar");

    // Names are matched with their case, so "hangar" does not find "Hangar".
    const std::string unknownName = StartName(scenes, "hangar");
    EXPECT_NE(unknownName.find("no scene named \"hangar\""), std::string::npos) << unknownName;
    EXPECT_NE(unknownName.find("Hangar (3)"), std::string::npos) << "lists what there is: " << unknownName;
    EXPECT_NE(StartName(scenes, "7").find("no scene with build index 7"), std::string::npos);
    // Twenty nines do not fit in 64 bits. The text is still all digits, so the complaint is about
    // a build index and not about a name.
    EXPECT_NE(StartName(scenes, "99999999999999999999").find("build index"), std::string::npos);
    // "-1" is not all digits: it is a name, and no scene has it; the demo's -1 is "no index".
    EXPECT_NE(StartName(scenes, "-1").find("no scene named"), std::string::npos);
}

// ------------------------------------------------------------ playing a run

// Writes what reached it, with the number of frames run at that moment.
class Probe : public platform::Behaviour {
public:
    std::vector<std::string> seen;
    std::uint64_t quitAtFrame = 0;  // 0: never asks to quit
    int quitCalls = 0;

    void Update() override {
        using platform::Input;
        // The count already includes the frame being run: a press at time 0 is logged by the first
        // frame as "down@1". The pause and quit callbacks come between frames and log how many are
        // finished, so "pause@0" is possible.
        const std::string frame = std::to_string(platform::Time::frameCount());
        // Down is tested before up, so a press and a release sampled by one frame are logged in
        // that order.
        if (Input::GetMouseButtonDown(0)) {
            const platform::Vector3 at = Input::mousePosition();
            seen.push_back("down@" + frame + " " + std::to_string(static_cast<int>(at.x)) + "," +
                           std::to_string(static_cast<int>(at.y)));
        }
        if (Input::GetMouseButtonUp(0)) seen.push_back("up@" + frame);
        if (Input::GetKeyDown(platform::KeyCode::Escape)) seen.push_back("back@" + frame);
        if (quitAtFrame != 0 && platform::Time::frameCount() == quitAtFrame) platform::Application::Quit();
    }
    void OnApplicationPause(bool paused) override {
        seen.push_back((paused ? "pause@" : "resume@") + std::to_string(platform::Time::frameCount()));
    }
    void OnApplicationQuit() override {
        ++quitCalls;
        seen.push_back("quit@" + std::to_string(platform::Time::frameCount()));
    }
};

// Cases use designated initialisers, which must follow the order of declaration, so a moved field
// breaks the table. The default 10 seconds at 1/60 make the 600 frames that many cases expect.
struct PlayCase {
    const char* name;
    const char* script;
    double seconds = 10.0;
    double frameTime = 1.0 / 60.0;
    std::uint64_t gameQuitsAt = 0;
    std::uint64_t frames = 0;
    bool quit = false;
    std::vector<std::string> seen;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class SimulationPlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(SimulationPlayTest, DeliversEachEventOnItsFrame) {
    const PlayCase& c = GetParam();
    const auto parsed = app::ParseInputScript(c.script);
    ASSERT_TRUE(std::holds_alternative<std::vector<InputEvent>>(parsed));
    // Refers into parsed, which therefore has to outlive the run.
    const auto& events = std::get<std::vector<InputEvent>>(parsed);

    platform::EngineConfig config;
    // The engine takes the frame time as a float, while PlayRun and the expected seconds use the
    // double. That is why outcome.seconds is compared with a product of doubles.
    config.frameTime = static_cast<float>(c.frameTime);
    platform::Engine engine(config);
    // Copied so that the scene's builder holds its own value and not a reference into the test's
    // locals.
    const std::uint64_t quitAt = c.gameQuitsAt;
    engine.scenes().Add("Probe", 0, [quitAt](platform::World& world) {
        world.Create("probe").AddComponent<Probe>().quitAtFrame = quitAt;
    });
    ASSERT_TRUE(engine.LoadSceneNow("Probe"));

    const app::RunOutcome outcome =
        app::PlayRun(engine, events, FramesToReach(c.seconds, c.frameTime), c.frameTime);

    EXPECT_EQ(outcome.frames, c.frames);
    // The engine's own count has to match too, so loading the scene may not have used up a frame.
    EXPECT_EQ(engine.time().frameCount, c.frames);
    EXPECT_DOUBLE_EQ(outcome.seconds, static_cast<double>(c.frames) * c.frameTime);
    EXPECT_EQ(outcome.quit, c.quit);
    const Probe* probe = engine.world().FindObjectOfType<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seen, c.seen);
    // The log shows whether a quit arrived; this makes sure it did not arrive twice, whether the
    // script or the game asked for it.
    EXPECT_LE(probe->quitCalls, 1);
}

// Events keep their script order even where their kinds would swap them. In "1 pause, 1 press" the
// pause waits for frame 60 to finish, so the press behind it is first sampled by frame 61. With a
// quit following, the run ends at 60 and the press is not seen. 9.99 s is 599.4 frames, so frame
// 600 still samples that press, while the pause at 10.5 s lies past the end. With zero seconds the
// pause arrives, but no frame runs to sample the press.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SimulationPlayTest,
    testing::Values(
        PlayCase{.name = "NoEvents", .script = "", .frames = 600, .seen = {}},
        PlayCase{.name = "PressAtZeroIsSampledByTheFirstFrame",
                 .script = "0 press 10 20",
                 .frames = 600,
                 .seen = {"down@1 10,20"}},
        PlayCase{.name = "TouchesOnTheFramesThatReachThem",
                 .script = "0.5 press 540 300\n0.51 move 700 320\n2 release\n2.5 back",
                 .frames = 600,
                 .seen = {"down@30 540,300", "up@120", "back@150"}},
        PlayCase{.name = "PressAndReleaseOnOneFrameStillPress",
                 .script = "1 press 5 6\n1 release",
                 .frames = 600,
                 .seen = {"down@60 5,6", "up@60"}},
        PlayCase{.name = "PauseAndResumeOnceTheirTimeHasRun",
                 .script = "0 pause\n0 resume\n1 pause\n1.5 resume",
                 .frames = 600,
                 .seen = {"pause@0", "resume@0", "pause@60", "resume@90"}},
        PlayCase{.name = "QuitLetsItsTimeRunThenEnds",
                 .script = "2 quit\n3 press 1 1",
                 .frames = 120,
                 .quit = true,
                 .seen = {"quit@120"}},
        PlayCase{.name = "QuitAtZeroRunsNoFrame", .script = "0 quit", .frames = 0, .quit = true, .seen = {"quit@0"}},
        PlayCase{.name = "QuitAtTheEndStillCounts",
                 .script = "10 quit",
                 .frames = 600,
                 .quit = true,
                 .seen = {"quit@600"}},
        PlayCase{.name = "EventsAfterTheEndAreNotDelivered",
                 .script = "9.99 press 1 1\n10.5 pause\n11 quit",
                 .frames = 600,
                 .seen = {"down@600 1,1"}},
        PlayCase{.name = "ScriptOrderHoldsWithinAFrame",
                 .script = "1 pause\n1 press 3 4\n1 quit\n1 release",
                 .frames = 60,
                 .quit = true,
                 .seen = {"pause@60", "quit@60"}},
        PlayCase{.name = "TouchAfterPauseOfItsFrameWaitsAFrame",
                 .script = "1 pause\n1 press 3 4",
                 .frames = 600,
                 .seen = {"pause@60", "down@61 3,4"}},
        PlayCase{.name = "OtherFrameTime",
                 .script = "0.7 press 1 2\n0.7 pause",
                 .seconds = 1.0,
                 .frameTime = 0.1,
                 .frames = 10,
                 .seen = {"down@7 1,2", "pause@7"}},
        PlayCase{.name = "GameQuitGetsTheQuitCallbacks",
                 .script = "",
                 .gameQuitsAt = 5,
                 .frames = 5,
                 .quit = true,
                 .seen = {"quit@5"}},
        PlayCase{.name = "ZeroSecondsRunsNoFrameButDeliversTimeZero",
                 .script = "0 pause\n0 press 1 1",
                 .seconds = 0.0,
                 .frames = 0,
                 .seen = {"pause@0"}}),
    [](const testing::TestParamInfo<PlayCase>& param) { return param.param.name; });

}  // namespace
