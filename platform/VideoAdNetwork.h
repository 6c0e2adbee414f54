#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/AdLoadScript.h"
#include "platform/PlatformCall.h"
#include "platform/ScriptedOutcomes.h"

namespace platform {

class MainThreadQueue;

// The second ad network: video placements, shown with a result callback.
//
// Initialize completes on a later frame (the next by default). From then on
// every placement loads by its fill script, its frames counted from that
// completion; a placement first asked about later answers as if it had been
// loading since. A placement that fills is ready until it is shown; when the
// show has ended it loads again. One that failed to fill loads again when next
// asked about (IsReady or Show). Unscripted, a placement fills one frame after
// initialisation and every show finishes: a placement is ready two frames
// after Initialize.
//
// Show answers through its callback on a later frame, also when nothing can
// be shown (Failed). A caller that can be destroyed before then must guard
// itself in the callback (capture a Ref, not `this`).
class VideoAdNetwork {
public:
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

    // How one show of a placement ends, `frames` frames after Show (0: inside it).
    struct ShowScript {
        ShowResult result = ShowResult::Finished;
        int frames = 1;
    };

    // `queue` must outlive the network.
    explicit VideoAdNetwork(MainThreadQueue& queue);
    ~VideoAdNetwork();
    VideoAdNetwork(const VideoAdNetwork&) = delete;
    VideoAdNetwork& operator=(const VideoAdNetwork&) = delete;

    // --- The game's side ---
    // Again after it has been initialised (or while it is being): recorded, no effect.
    void Initialize(std::string gameId, bool testMode = false);
    bool IsInitialized();
    // An empty placement is the default one.
    bool IsReady(const std::string& placement = {});
    void Show(const std::string& placement, std::function<void(ShowResult)> resultCallback);
    // The default placement, without a callback.
    void Show();

    // --- Scripting, for tests and the runner ---
    void SetDefaultPlacement(std::string placement) { defaultPlacement_ = std::move(placement); }
    const std::string& defaultPlacement() const { return defaultPlacement_; }
    void SetInitializationFrames(int frames) { initializationFrames_ = frames; }
    // The loads of `placement` end as listed, in order; the last one stays.
    void ScriptFills(const std::string& placement, std::vector<AdLoadScript> outcomes);
    void SetDefaultFill(AdLoadScript outcome) { fills_.SetDefault(std::move(outcome)); }
    void ScriptShows(const std::string& placement, std::vector<ShowScript> outcomes);
    void SetDefaultShow(ShowScript outcome) { shows_.SetDefault(outcome); }
    // A ready placement stops being ready (its video expired), as if it had failed to fill.
    void Expire(const std::string& placement);

    // --- The record: every request, and every result delivered, in order ---
    const std::vector<PlatformCall>& calls() const { return calls_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    nlohmann::json ToJson() const;

private:
    enum class Initialization { None, Pending, Done };
    enum class PlacementState { Waiting, Loading, Ready, Failed, Showing };
    struct Placement {
        PlacementState state = PlacementState::Waiting;
        std::uint64_t serial = 0;  // of the latest load: a stale answer is dropped
    };

    const std::string& Resolve(const std::string& placement) const;
    Placement& Know(const std::string& placement);
    // `elapsed`: frames of the load that have already passed.
    void StartLoad(const std::string& placement, std::uint64_t elapsed);
    void FinishLoad(const std::string& placement, std::uint64_t serial, const AdLoadScript& script);
    void CompleteInitialization();
    void Deliver(int frames, std::function<void()> task);
    void Record(std::string call, std::vector<std::string> args, std::string result = {});

    MainThreadQueue& queue_;
    Initialization initialization_ = Initialization::None;
    std::uint64_t initializedFrame_ = 0;
    std::string gameId_;
    bool testMode_ = false;
    std::string defaultPlacement_ = "video";
    int initializationFrames_ = 1;
    std::map<std::string, Placement> placements_;
    ScriptedOutcomes<AdLoadScript> fills_{AdLoadScript::Fill()};
    ScriptedOutcomes<ShowScript> shows_{ShowScript{}};
    std::vector<PlatformCall> calls_;
};

const char* ToString(VideoAdNetwork::ShowResult result);

}  // namespace platform
