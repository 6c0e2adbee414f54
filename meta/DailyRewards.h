#pragma once

#include <string>
#include <vector>

#include "core/ProcessState.h"
#include "meta/RunStartRules.h"
#include "platform/Behaviour.h"
#include "platform/DateTime.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Preferences;
class Text;
}  // namespace platform

namespace gw {

struct DailyRewardsStatics {
    // The current day of the cycle: 0 before the first reward, then 1 to 6.
    int LevelReward = 0;
};

// The six-day cycle of daily rewards in the main scene. Each time the scene
// comes up it compares today's date with the date the player last left on;
// on the next calendar day the cycle moves on a day and the reward panel
// comes in, after a longer absence it starts again at day 1. Days 1 to 5 pay
// stars, day 6 charges of a super weapon the player has bought (or stars).
class DailyRewards : public platform::Behaviour {
    inline static ProcessStatics<DailyRewardsStatics> statics_{"DailyRewards"};

public:
    // Keys. "VremeQuit" is also written by the run starts of the stage map.
    static constexpr const char* kLeavingTimeKey = kQuitTimeKey;
    static constexpr const char* kLevelRewardKey = "LevelReward";
    static constexpr const char* kSixDayCountKey = "SixDayCount";

    // Objects of the main scene, found by name or path.
    static constexpr const char* kPanel = "DailyRewardHolder/AnimationHolder";
    static constexpr const char* kArrivalClip = "DailyRewardArrival";
    static constexpr const char* kDepartingClip = "DailyRewardDeparting";
    static constexpr const char* kDayPrefix = "Day";
    static constexpr const char* kDayHolderSuffix = "Holder/AnimationHolder";
    static constexpr const char* kDayImageSuffix = "Holder/AnimationHolder/DailyRewardImage";
    static constexpr const char* kSixthDayLabel = "Day6Holder/AnimationHolder/RewardText";
    static constexpr const char* kStarsCounter = "StarsNumberText";
    static constexpr const char* kSixDayCountText = "SixDayCountText";
    static constexpr const char* kPowerUp = "PowerUp";
    static constexpr const char* kPowerUpCollect = "PowerUpCollect/AnimationHolder";
    static constexpr const char* kAvailablePurchases = "AvailablePurchases";
    // By sixth-day reward code 0..4.
    static constexpr const char* kReferences[] = {"ReferenceStars", "ReferenceBlades", "ReferenceBomb",
                                                  "ReferenceLaser", "ReferenceTesla"};
    static constexpr const char* kStarsLabel = "1000x";
    static constexpr float kBadgeDelay = 0.2f;
    static constexpr float kSixthDayHideDelay = 2.0f;

    static constexpr int& LevelReward = statics_.values.LevelReward;
    static void ResetStatics() { statics_.Reset(); }

    bool rewardCompleted = false;
    std::vector<int> availableSixthReward;
    int sixDayCount = 1;
    platform::Ref<platform::Text> moneyText;
    platform::DateTime quitTime;

    static void Methods(platform::MethodTable<DailyRewards>& table);

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Collect();
    void TakeReward();
    void TakeSixthReward();
    void SetActiveDay(int dayNumber);
    platform::Routine moneyCounter(int kolicina);
    void HideAfterSixtDay();

private:
    void CheckDay();
    void ShowDay(int day);
    void PayStars(int amount);
    void SaveLeavingTime();
};

}  // namespace gw
