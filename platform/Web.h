#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/NetworkReachability.h"
#include "platform/PlatformCall.h"
#include "platform/ScriptedOutcomes.h"

namespace platform {

class MainThreadQueue;
class WebRequest;

// The phone's internet, headless: GET requests that complete on a later frame
// as scripted per address, and the reachability the system reports.
//
// Unscripted, every http or https address answers 200 with an empty body on the
// next frame. Whatever the script, a request sent while the reachability is
// NotReachable, or to an address that is not a clean http or https one, ends
// in a network error.
class Web {
public:
    // How a request to an address ends, `frames` frames after it was sent (at least 1).
    struct Response {
        bool reachable = true;  // false: a network error with `error`
        long responseCode = 200;
        std::string text;
        std::string error;
        int frames = 1;

        static Response Reachable(std::string text = {}, int frames = 1) {
            return {true, 200, std::move(text), {}, frames};
        }
        static Response Status(long responseCode, int frames = 1) { return {true, responseCode, {}, {}, frames}; }
        static Response Unreachable(std::string error = "Cannot resolve destination host", int frames = 1) {
            return {false, 0, {}, std::move(error), frames};
        }
    };

    // `queue` must outlive the web.
    explicit Web(MainThreadQueue& queue);
    ~Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    // --- The game's side ---
    // Sends the request now.
    std::shared_ptr<WebRequest> Get(std::string url);
    NetworkReachability internetReachability();

    // --- Scripting, for tests and the runner ---
    // Requests to `url` end as listed, in order; the last one stays.
    void ScriptResponses(const std::string& url, std::vector<Response> responses);
    void SetDefaultResponse(Response response) { responses_.SetDefault(std::move(response)); }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }
    NetworkReachability reachability() const { return reachability_; }

    // --- The record: every request and every completion, in order ---
    const std::vector<PlatformCall>& calls() const { return calls_; }
    nlohmann::json ToJson() const;

private:
    void Complete(const std::shared_ptr<WebRequest>& request, const Response& response);
    void Record(std::string call, std::vector<std::string> args, std::string result = {});

    MainThreadQueue& queue_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalArea;
    ScriptedOutcomes<Response> responses_{Response::Reachable()};
    std::vector<PlatformCall> calls_;
};

}  // namespace platform
