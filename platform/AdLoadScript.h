#pragma once

#include <string>
#include <utility>

namespace platform {

// How a headless ad load ends: it fills or fails with a message, `frames`
// frames after the request (0: inside the call that asked).
struct AdLoadScript {
    bool fills = true;
    std::string failureMessage;
    int frames = 1;

    static AdLoadScript Fill(int frames = 1) { return {true, {}, frames}; }
    static AdLoadScript Fail(std::string message = "No fill", int frames = 1) {
        return {false, std::move(message), frames};
    }
};

}  // namespace platform
