#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// One entry of a stand-in's record: a call the game made (or an event the
// stand-in delivered), with its arguments as text and what came of it.
struct PlatformCall {
    std::uint64_t frame = 0;        // the main-thread queue's frame at the time
    std::string call;               // "OpenURL", "RewardedVideo.LoadAd", "RewardedVideo.OnAdRewarded", ...
    std::vector<std::string> args;  // in call order
    std::string result;             // "" when there is nothing to say

    friend bool operator==(const PlatformCall&, const PlatformCall&) = default;
};

// {"frame": 3, "call": "...", "args": [...], "result": "..."}; "result" only when not empty.
nlohmann::json ToJson(const PlatformCall& call);
nlohmann::json ToJson(const std::vector<PlatformCall>& calls);

}  // namespace platform
