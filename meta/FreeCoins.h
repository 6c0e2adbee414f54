#pragma once

#include <optional>
#include <string>

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class Preferences;
class Text;
}  // namespace platform

namespace gw {

struct FreeCoinsStatics {
    int followUsReward = 500;
    int watchVideoReward = 500;
    // The id of the page whose button was pressed last.
    std::string IDstranice;
    // A visit reward waits for the next pause.
    bool otisaoDaLajkuje = false;
};

// The free-stars menu, on "Canvas/FreeCoinsMenu": 500 stars for a rewarded
// video and 500 for a visit to one of the two social pages. A page button arms
// the visit and opens the page; the reward is paid at the next pause, which is
// what opening a page outside the game brings.
class FreeCoins : public platform::Behaviour {
    inline static ProcessStatics<FreeCoinsStatics> statics_{"FreeCoins"};

public:
    // The ad service's answer and its reward, sent by name.
    static constexpr const char* kWatchVideoAvailableCallback = "WatchVideoAvailableCallback";
    static constexpr const char* kWatchVideoReward = "WatchVideoReward";

    // Keys.
    static constexpr const char* kArmedKey = "otisaoDaLajkuje";
    static constexpr const char* kPageIdKey = "IDstranice";
    static constexpr const char* kPageKey = "stranica";
    static constexpr const char* kLikePrefix = "Like";

    // Below the menu's own object.
    static constexpr const char* kWatchVideoText = "ContentHolder/ContentHolder/AnimationHolder/WatchVideo/WatchVideoText";
    static constexpr const char* kVideoNotAvailable =
        "ContentHolder/ContentHolder/AnimationHolder/WatchVideo/TransparentBgNotAvailable";
    static constexpr const char* kStarsValue = "ContentHolder/ContentHolder/AnimationHolder/WatchVideo/StarsValue";
    // Found by name in the scene.
    static constexpr const char* kStarsCounter = "StarsNumberFreeCoinsText";
    static constexpr int kVideoId = 4;

    static constexpr int& followUsReward = statics_.values.followUsReward;
    static constexpr int& watchVideoReward = statics_.values.watchVideoReward;
    static constexpr std::string& IDstranice = statics_.values.IDstranice;
    static constexpr bool& otisaoDaLajkuje = statics_.values.otisaoDaLajkuje;
    static void ResetStatics() { statics_.Reset(); }

    std::string stranica;
    platform::Ref<platform::GameObject> watchVideoText;
    platform::Ref<platform::GameObject> videoNotAvailable;

    static void Methods(platform::MethodTable<FreeCoins>& table);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Buttons.
    void OpenPageCorvanta();
    void OpenPageTovik();
    void CheckWatchVideo();

    // The ad service's answer and the paid video.
    void WatchVideoAvailableCallback(bool available);
    void WatchVideoReward(const std::string& unused);

    // Every time the menu opens the offer is shown afresh.
    void ResetWatchVideoObjects();
    void VideoNotAvailable(const std::string& unused);

    void GiveReward(int reward);
    platform::Routine MoneyCounter(int kolicina);
    platform::Routine otvaranjeStranice(std::string url, std::string stranicaa);
    // Whether an app of that package is installed; nullopt when the phone
    // cannot be asked.
    static std::optional<bool> checkPackageAppIsPresent(const std::string& package);

    void DisableFollowButton(const std::string& pageName);
    void ShowBanner();
    void HideBanner();

private:
    void OpenPage(std::string_view pageName);
    void ShowVideoOffer(bool available);
};

}  // namespace gw
