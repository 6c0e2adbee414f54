#pragma once

#include <string>
#include <utility>

namespace platform {

// How a headless full-screen ad plays once shown. The opening events arrive
// `frames` frames after Show (0: inside it), the ending ones `lengthFrames`
// frames after the opening (0: together with it). A rewarded video either runs
// to the end and pays `rewardAmount` of `rewardType`, or is closed early and
// pays nothing; an interstitial only opens and closes. With
// `leavesApplication` the player taps the ad and leaves the game meanwhile.
struct AdShowScript {
    bool rewarded = true;
    std::string rewardType = "coins";
    double rewardAmount = 1.0;
    bool leavesApplication = false;
    int frames = 1;
    int lengthFrames = 0;

    static AdShowScript WithReward(std::string type = "coins", double amount = 1.0) {
        AdShowScript script;
        script.rewardType = std::move(type);
        script.rewardAmount = amount;
        return script;
    }
    static AdShowScript ClosedEarly() {
        AdShowScript script;
        script.rewarded = false;
        return script;
    }
};

}  // namespace platform
