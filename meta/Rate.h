#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// The five-star rating prompt of the main scene. It comes up on the sixth
// counted start of the game, and every sixth start after it, until the player
// has answered it once; four or five stars open the game's store page.
class Rate : public platform::Behaviour {
public:
    static constexpr const char* kAppStartedKey = "appStartedNumber";
    static constexpr const char* kAlreadyRatedKey = "alreadyRated";
    static constexpr const char* kArrivalClip = "DailyRewardArrival";
    static constexpr const char* kDepartingClip = "DailyRewardDeparting";
    // Followed by the star's number, 1 to 5.
    static constexpr const char* kStarPath = "RateStarsHolder/StarsHolder/Star";
    static constexpr int kStartsBetweenPrompts = 6;
    static constexpr int kStars = 5;
    static constexpr int kStarsForStore = 4;
    static constexpr float kHideDelay = 0.5f;
    static constexpr float kStoreDelay = 0.5f;

    int appStartedNumber = 0;
    int alreadyRated = 0;
    bool rateClicked = false;

    static void Methods(platform::MethodTable<Rate>& table);

    void Start() override;

    void ShowRateMenu();
    void HideRateMenu();
    void NoThanks();
    void RateClicked(int number);
    platform::Routine ActivateStars(int number);

    // The game's page in the phone's application store.
    static std::string StorePageUrl();

private:
    void PlayOnPrompt(const char* clip);
    void MarkRated();
};

}  // namespace gw
