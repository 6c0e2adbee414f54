#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform::desktop {

// Hands outgoing links to the desktop's handler ("xdg-open"), run directly
// with the address as its one argument (never through a shell), and only for
// the addresses the game is configured to open. The phone has already refused
// anything that is not a clean address; this is the second gate, so a
// malformed or unexpected address never reaches another program.
class LinkOpener {
public:
    // Starts `program` with `arguments`; the process id, or -1 when it did not start.
    using Launcher = std::function<pid_t(const std::string& program, const std::vector<std::string>& arguments)>;

    // An address opens when it equals one of `addresses`, or starts with one
    // that ends in '/' (a site's pages).
    explicit LinkOpener(std::vector<std::string> addresses, Launcher launcher = &Spawn);
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // True when the handler was started for `url`.
    bool Open(const std::string& url);
    bool Allowed(const std::string& url) const;

    // posix_spawnp without a shell; the child is not waited for here.
    static pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments);

    static constexpr const char* kHandler = "xdg-open";

private:
    void ReapFinished();

    std::vector<std::string> addresses_;
    Launcher launcher_;
    std::vector<pid_t> children_;
};

}  // namespace platform::desktop
