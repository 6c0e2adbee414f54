/*
 * Plays the part of a video ad network from scripted outcomes, with the main thread queue as its
 * clock. A placement moves from waiting through loading to ready or failed, and a show takes a
 * ready one through showing back to loading. IsReady and Show both go through Know, so asking
 * about a placement can itself start a load. Timed steps pass through Deliver, which runs them at
 * once or queues them under this object's address, and requests and results end up in one call
 * record stamped with the queue's frame.
 */
#include "platform/VideoAdNetwork.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/MainThreadQueue.h"

namespace platform {

namespace {

// Indexed by the enum's numeric value in ToJson, so the order must follow PlacementState; the next
// table follows Initialization the same way.
constexpr const char* kPlacementStateNames[] = {"waiting", "loading", "ready", "failed", "showing"};
constexpr const char* kInitializationNames[] = {"no", "pending", "yes"};

}  // namespace

const char* ToString(VideoAdNetwork::ShowResult result) {
    switch (result) {
        case VideoAdNetwork::ShowResult::Failed: return "Failed";
        case VideoAdNetwork::ShowResult::Skipped: return "Skipped";
        case VideoAdNetwork::ShowResult::Finished: return "Finished";
    }
    return "?";
}

VideoAdNetwork::VideoAdNetwork(MainThreadQueue& queue) : queue_(queue) {}

// Queued tasks capture this, so they must not run once the object is gone.
VideoAdNetwork::~VideoAdNetwork() { queue_.DropPostedBy(this); }

void VideoAdNetwork::Initialize(std::string gameId, bool testMode) {
    std::vector<std::string> args = {gameId, testMode ? "test mode" : "live"};
    if (initialization_ != Initialization::None) {
        Record("VideoAds.Initialize", std::move(args),
               initialization_ == Initialization::Done ? "ignored: already initialized" : "ignored: initializing");
        return;
    }
    initialization_ = Initialization::Pending;
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    Record("VideoAds.Initialize", std::move(args), "initializing");
    // With a frame count of 0 this completes before Initialize returns, hence the state and
    // gameId_ are set first.
    Deliver(initializationFrames_, [this] { CompleteInitialization(); });
}

void VideoAdNetwork::CompleteInitialization() {
    initialization_ = Initialization::Done;
    initializedFrame_ = queue_.frame();
    Record("VideoAds.Initialized", {gameId_});
    // StartLoad finds the name already in the map, so it inserts nothing while this loop runs.
    for (auto& [name, placement] : placements_) {
        if (placement.state == PlacementState::Waiting) StartLoad(name, 0);
    }
}

bool VideoAdNetwork::IsInitialized() {
    const bool answer = initialization_ == Initialization::Done;
    Record("VideoAds.IsInitialized", {}, answer ? "true" : "false");
    return answer;
}

bool VideoAdNetwork::IsReady(const std::string& placement) {
    const std::string name = Resolve(placement);
    // Know may start a load, and one of 0 frames finishes inside it; the state is read afterwards
    // through the reference, which stays valid because map nodes do not move.
    Placement& known = Know(name);
    const bool answer = known.state == PlacementState::Ready;
    Record("VideoAds.IsReady", {name}, answer ? "true" : "false");
    return answer;
}

void VideoAdNetwork::Show(const std::string& placement, std::function<void(ShowResult)> resultCallback) {
    // A copy, since Resolve may return a reference to the default placement's name, which can
    // change before the answer arrives.
    const std::string name = Resolve(placement);
    Placement& known = Know(name);
    auto answer = [this, name, callback = std::move(resultCallback)](ShowResult result) {
        Record("VideoAds.ShowResult", {name}, ToString(result));
        if (callback) callback(result);
    };
    if (known.state != PlacementState::Ready) {
        Record("VideoAds.Show", {name}, "not ready");
        Deliver(1, [answer] { answer(ShowResult::Failed); });
        return;
    }
    known.state = PlacementState::Showing;
    // Drawn only for a ready placement, so a refused show uses up no scripted outcome.
    const ShowScript script = shows_.Next(name);
    Record("VideoAds.Show", {name}, "showing");
    // The reload starts before the callback, which therefore finds the placement out of Showing
    // and may ask about it or show it again.
    Deliver(script.frames, [this, name, answer, script] {
        StartLoad(name, 0);
        answer(script.result);
    });
}

void VideoAdNetwork::Show() { Show({}, nullptr); }

void VideoAdNetwork::ScriptFills(const std::string& placement, std::vector<AdLoadScript> outcomes) {
    fills_.Script(placement, std::move(outcomes));
}

void VideoAdNetwork::ScriptShows(const std::string& placement, std::vector<ShowScript> outcomes) {
    shows_.Script(placement, std::move(outcomes));
}

void VideoAdNetwork::Expire(const std::string& placement) {
    // Looks the name up without Know, which could add an unknown placement or restart a failed
    // one.
    auto it = placements_.find(Resolve(placement));
    if (it == placements_.end() || it->second.state != PlacementState::Ready) return;
    it->second.state = PlacementState::Failed;
    ++it->second.serial;
}

const std::string& VideoAdNetwork::Resolve(const std::string& placement) const {
    return placement.empty() ? defaultPlacement_ : placement;
}

VideoAdNetwork::Placement& VideoAdNetwork::Know(const std::string& placement) {
    auto [it, added] = placements_.try_emplace(placement);
    if (initialization_ == Initialization::Done) {
        // As if every placement had started loading when initialisation completed.
        if (added) StartLoad(placement, queue_.frame() - initializedFrame_);
        // A placement that failed to fill tries again when it is next asked about.
        else if (it->second.state == PlacementState::Failed) StartLoad(placement, 0);
    }
    return it->second;
}

void VideoAdNetwork::StartLoad(const std::string& placement, std::uint64_t elapsed) {
    Placement& known = placements_[placement];
    known.state = PlacementState::Loading;
    const std::uint64_t serial = ++known.serial;
    const AdLoadScript script = fills_.Next(placement);
    const std::uint64_t frames = script.frames > 0 ? static_cast<std::uint64_t>(script.frames) : 0;
    // A 3-frame load first asked about 2 frames after initialisation has 1 left; after 5 it has 0
    // and ends inside this call. Testing first keeps the unsigned subtraction from wrapping.
    const int remaining = elapsed >= frames ? 0 : static_cast<int>(frames - elapsed);
    Deliver(remaining, [this, placement, serial, script] { FinishLoad(placement, serial, script); });
}

void VideoAdNetwork::FinishLoad(const std::string& placement, std::uint64_t serial, const AdLoadScript& script) {
    Placement& known = placements_[placement];
    if (known.serial != serial || known.state != PlacementState::Loading) return;
    known.state = script.fills ? PlacementState::Ready : PlacementState::Failed;
    Record(script.fills ? "VideoAds.PlacementReady" : "VideoAds.PlacementFailed",
           script.fills ? std::vector<std::string>{placement} : std::vector<std::string>{placement, script.failureMessage});
}

void VideoAdNetwork::Deliver(int frames, std::function<void()> task) {
    if (frames <= 0) {
        task();
        return;
    }
    queue_.Post(std::move(task), frames, this);
}

void VideoAdNetwork::Record(std::string call, std::vector<std::string> args, std::string result) {
    calls_.push_back({queue_.frame(), std::move(call), std::move(args), std::move(result)});
}

nlohmann::json VideoAdNetwork::ToJson() const {
    // An explicit object, so that having no placements gives {} and not null.
    nlohmann::json placements = nlohmann::json::object();
    for (const auto& [name, placement] : placements_) {
        placements[name] = kPlacementStateNames[static_cast<int>(placement.state)];
    }
    return {
        {"gameId", gameId_},
        {"testMode", testMode_},
        {"initialized", kInitializationNames[static_cast<int>(initialization_)]},
        {"defaultPlacement", defaultPlacement_},
        {"placements", placements},
        {"calls", platform::ToJson(calls_)},
    };
}

}  // namespace platform
