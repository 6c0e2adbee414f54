/*
 * Checks which addresses a LinkOpener hands to its handler, how the handler process is started,
 * and how the address list is read from a file. The first test replaces the launcher with a
 * recorder and sends addresses through the phone, so the phone's own check and the opener's both
 * apply. The others start a real process and read a real file in the temporary directory.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/desktop/GameCommand.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/desktop/LinkOpener.h"

// Outgoing links leave the game only for its configured addresses, handed to
// the desktop's handler as one argument, never through a shell.

namespace {

namespace fs = std::filesystem;
using platform::desktop::LinkOpener;

struct Launch {
    std::string program;
    std::vector<std::string> arguments;
};

TEST(LinkOpenerTest, OnlyTheConfiguredAddressesReachTheHandler) {
    std::vector<Launch> launched;
    // The recorder starts no process and keeps every program and argument list it is given. It
    // holds launched by reference, so launched is declared first and outlives the opener.
    LinkOpener links({"https://example.org/game", "https://pages.example.net/"},
                     [&](const std::string& program, const std::vector<std::string>& arguments) {
                         launched.push_back({program, arguments});
                         return pid_t{0};
                     });
    platform::Log::SetEcho(false);
    platform::Harness h;
    platform::Phone& phone = h.engine().phone();
    phone.SetUrlHandler([&links](const std::string& url) { links.Open(url); });

    struct Case {
        const char* url;
        bool launches;
    };
    const Case cases[] = {
        {"https://example.org/game", true},
        {"https://pages.example.net/tovik", true},  // under a configured site
        {"https://example.org/game/else", false},    // not the configured page
        {"https://example.org/gamex", false},
        {"market://details?id=com.gruffwhisk.game", false},
        {"https://pages.example.net/a b", false},     // the phone refuses it first
        {"https://example.org/game;rm -rf ~", false},
    };
    for (const Case& c : cases) {
        const std::size_t before = launched.size();
        phone.OpenURL(c.url);
        // Counting before and after each address also catches a handler started twice or for a
        // refused address.
        EXPECT_EQ(launched.size(), before + (c.launches ? 1 : 0)) << c.url;
        // EXPECT does not end the test, so the size is checked again before back(), which is
        // undefined on an empty vector.
        if (c.launches && launched.size() > before) {
            EXPECT_EQ(launched.back().program, LinkOpener::kHandler);
            EXPECT_EQ(launched.back().arguments, (std::vector<std::string>{c.url}));
        }
    }
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "not one of the game's configured addresses"));

    // A launcher that returns -1 reports that no process started, and Open must pass that on as
    // false.
    LinkOpener failing({"https://example.org/game"}, [](const std::string&, const std::vector<std::string>&) {
        return pid_t{-1};
    });
    EXPECT_FALSE(failing.Open("https://example.org/game"));
    EXPECT_FALSE(LinkOpener({}).Open("https://example.org/game")) << "nothing configured, nothing opens";
    platform::Log::SetEcho(true);
}

// The handler gets the address as it is: what a shell would read as
// commands stays part of one argument.
TEST(LinkOpenerTest, TheHandlerRunsWithoutAShell) {
    const fs::path dir = fs::temp_directory_path() / ("gw-links-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The name has no slash, so it can be a single file name. A shell would split it at the
    // semicolon and create a file called x instead, which the exact comparison below would show.
    const std::string name = "x;touch y $(touch z) `touch w`";
    const pid_t child = LinkOpener::Spawn("touch", {(dir / name).string()});
    ASSERT_GT(child, 0);
    int status = 0;
    // The wait makes sure touch has finished before the directory is listed, and it reaps the
    // child.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> made;
    for (const auto& entry : fs::directory_iterator(dir)) made.push_back(entry.path().filename().string());
    EXPECT_EQ(made, (std::vector<std::string>{name}));
    fs::remove_all(dir);

    // A program that cannot be found is reported by Spawn itself, with no child left to wait for.
    EXPECT_EQ(LinkOpener::Spawn("gw-no-such-program-anywhere", {"x"}), -1);
}

TEST(LinkOpenerTest, TheConfiguredAddressesAreReadOneALine) {
    const fs::path file = fs::temp_directory_path() / ("gw-links-" + std::to_string(getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. Of its five lines two are addresses: comments and the blank line drop out, and
    // surrounding spaces and the carriage return are trimmed.
    std::ofstream(file) << "# the game's pages\n\n  https://example.org/game  \nhttps://pages.example.net/\r\n#x\n";
    EXPECT_EQ(app::ReadLinkAddresses(file),
              (std::vector<std::string>{"https://example.org/game", "https://pages.example.net/"}));
    fs::remove(file);
    EXPECT_TRUE(app::ReadLinkAddresses(file).empty()) << "no file, no addresses";
    EXPECT_TRUE(fs::exists(app::LinkAddressesFile())) << "the game ships its list";
}

}  // namespace
