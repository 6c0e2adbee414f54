#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/art/SpriteLooks.h"
#include "platform/Engine.h"
#include "platform/desktop/PngFile.h"
#include "tests/desktop/WindowFixture.h"

extern char** environ;

// The game in a real window on an X display (Xvfb, a display in memory), as a
// person starts it: the window opens, the scripted touches play a stage, and
// the window's own last frame shows the plane.

namespace {

namespace fs = std::filesystem;

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// Reads what `fd` gives until it closes or `seconds` pass.
std::string ReadAll(int fd, double seconds) {
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // its stdout (or what it writes to the given fd)
    int err = -1;
};

// Starts `argv` with `extraEnv` over the test's own environment (the first of
// two same-named entries wins); its stdout and stderr come back through pipes.
Child Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    child.out = out[0];
    child.err = err[0];
    return child;
}

int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// An X display of its own for the test, gone with it.
class Xvfb {
public:
    Xvfb() {
        // -displayfd: Xvfb picks a free display and writes its number to our stdout pipe.
        child_ = Start({kXvfb, "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp"}, {});
        if (child_.pid <= 0) return;
        const std::string number = ReadLine(child_.out, 20.0);
        if (!number.empty()) display_ = ":" + number;
    }
    ~Xvfb() {
        if (child_.pid > 0) {
            kill(child_.pid, SIGTERM);
            Wait(child_.pid);
        }
        if (child_.out >= 0) close(child_.out);
        if (child_.err >= 0) close(child_.err);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return display_; }

private:
    static std::string ReadLine(int fd, double seconds) {
        std::string line;
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c = 0;
            if (read(fd, &c, 1) != 1 || c == '\n') break;
            line += c;
        }
        return line;
    }

    Child child_;
    std::string display_;
};

TEST(XvfbWindowTest, ThePlayCommandShowsTheWindowAndAScriptedRunPlaysAStage) {
    ASSERT_TRUE(fs::exists(kXvfb)) << "the window's tests need Xvfb (Debian's xvfb)";
    const Xvfb server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";

    std::string pattern = (fs::temp_directory_path() / "gw-xvfb-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path shot = dir / "window.png";
    const fs::path script = platform::EngineConfig{}.resourceRoot / "examples" / "start-and-steer.txt";

    // The sound goes to SDL's silent device: the test machine has no sound card.
    std::vector<std::string> env{"DISPLAY=" + server.display(), "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};
    // Under the sanitizers the window process runs X11, D-Bus and Mesa code
    // that holds memory to the end and unloads its modules first, so no
    // suppression can name it: that process checks everything but leaks. The
    // same drawing code is leak-checked in-process by the offscreen tests.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0");
    // Four seconds in, before the finger lifts and the weapon screen darkens the view.
    Child game = Start({GW_GAME_BINARY, "--scene", "1", "--seconds", "4", "--input", script.string(), "--report", "-",
                        "--screenshot", shot.string(), "--prefs", (dir / "preferences.json").string()},
                       env);
    ASSERT_GT(game.pid, 0);
    const std::string out = ReadAll(game.out, 120.0);
    const std::string err = ReadAll(game.err, 5.0);
    const int status = Wait(game.pid);
    close(game.out);
    close(game.err);
    ASSERT_EQ(status, 0) << err;
    EXPECT_EQ(err.find("no display"), std::string::npos) << err;

    const nlohmann::json report = nlohmann::json::parse(out);
    EXPECT_EQ(report["scenes"][0]["name"], "Woods");
    EXPECT_GT(report["frames"].get<int>(), 60) << "frames of measured length over 4 s";
    EXPECT_NEAR(report["seconds"].get<double>(), 4.0, 1e-6);
    EXPECT_TRUE(report["play"]["started"].get<bool>()) << "the scripted tap on the start circle reached the game";
    EXPECT_GT(report["play"]["shotsFired"].get<int>(), 0);

    // The window's last frame: the plane is in it, low in the view.
    const auto picture = platform::desktop::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 540);
    ASSERT_EQ(picture->height, 960);
    const platform::Color plane = content::GameSpriteLooks().Find("TovikPlaneGameplay")->color;
    int planePixels = 0;
    for (int y = picture->height / 2; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) planePixels += window_test::Shows(picture->At(x, y), plane) ? 1 : 0;
    }
    EXPECT_GT(planePixels, 100);
    fs::remove_all(dir);
}

}  // namespace
