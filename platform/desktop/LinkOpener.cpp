/*
 * Starts the desktop's link handler as a child process for configured addresses. Open remembers
 * the child's id, and finished children are collected at the next Open or on destruction, without
 * blocking.
 */
#include "platform/desktop/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <utility>

#include "platform/Log.h"

extern char** environ;

namespace platform::desktop {

LinkOpener::LinkOpener(std::vector<std::string> addresses, Launcher launcher)
    : addresses_(std::move(addresses)), launcher_(std::move(launcher)) {}

LinkOpener::~LinkOpener() { ReapFinished(); }

bool LinkOpener::Allowed(const std::string& url) const {
    return std::any_of(addresses_.begin(), addresses_.end(), [&](const std::string& address) {
        // back() needs a character, so empty entries are passed over first.
        if (address.empty()) return false;
        // The entry "site/" admits "site/a", while "site" admits only itself and not "sitemap".
        return url == address || (address.back() == '/' && url.starts_with(address));
    });
}

bool LinkOpener::Open(const std::string& url) {
    ReapFinished();
    if (!Allowed(url)) {
        Log::Warning("not opening \"" + url + "\": it is not one of the game's configured addresses");
        return false;
    }
    const pid_t child = launcher_(kHandler, {url});
    if (child < 0) {
        Log::Warning(std::string("could not start ") + kHandler + " for \"" + url + "\"");
        return false;
    }
    // A launcher may return 0 for a start with nothing to wait for; waitpid would take 0 as any
    // child of the process group.
    if (child > 0) children_.push_back(child);
    return true;
}

pid_t LinkOpener::Spawn(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers go into words, which must not change from here on.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return child;
}

// Handlers that have finished are collected without waiting for the others.
void LinkOpener::ReapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        // Zero means still running. A finished child, or an error, drops the id.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace platform::desktop
