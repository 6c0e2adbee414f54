/*
 * Gives free stars for a rewarded video or a visit to a social page. A page button arms the visit
 * in OpenPage and starts otvaranjeStranice, which probes the connection and opens the page; the
 * next pause then pays. The video route runs from CheckWatchVideo to the ad service, which answers
 * by name through WatchVideoAvailableCallback and later WatchVideoReward. Both routes end in
 * GiveReward, which changes the balance, saves it and starts the count-up.
 */
#include "meta/FreeCoins.h"

#include <exception>
#include <memory>

#include "ads/AdsManager.h"
#include "core/profile/SaveStrings.h"
#include "core/sound/SoundManager.h"
#include "meta/Shop.h"
#include "meta/ShopNotificationClass.h"
#include "meta/SocialPages.h"
#include "meta/StarCountUp.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/Web.h"
#include "platform/WebRequest.h"

namespace gw {

using platform::Engine;
using platform::GameObject;
using platform::Preferences;

namespace {

// Points into kSocialPages itself, or gives null for a name not in it. OpenPage dereferences the
// result directly, so its argument has to be a name from that table.
const SocialPage* PageNamed(std::string_view name) {
    for (const SocialPage& page : kSocialPages) {
        if (page.name == name) return &page;
    }
    return nullptr;
}

// NotificationManager looks for these same keys, prefix and page name joined, so a change to their
// form has to be made there too.
std::string LikeKey(std::string_view page) { return FreeCoins::kLikePrefix + std::string(page); }

}  // namespace

void FreeCoins::Methods(platform::MethodTable<FreeCoins>& table) {
    table.Add("OpenPageCorvanta", &FreeCoins::OpenPageCorvanta)
        .Add("OpenPageTovik", &FreeCoins::OpenPageTovik)
        .Add("CheckWatchVideo", &FreeCoins::CheckWatchVideo)
        .Add("ResetWatchVideoObjects", &FreeCoins::ResetWatchVideoObjects)
        .Add(kWatchVideoAvailableCallback, &FreeCoins::WatchVideoAvailableCallback)
        .Add(kWatchVideoReward, &FreeCoins::WatchVideoReward)
        .Add("VideoNotAvailable", &FreeCoins::VideoNotAvailable)
        .Add("GiveReward", &FreeCoins::GiveReward)
        .Add("MoneyCounter", &FreeCoins::MoneyCounter)
        .Add("DisableFollowButton", &FreeCoins::DisableFollowButton)
        .Add("ShowBanner", &FreeCoins::ShowBanner)
        .Add("HideBanner", &FreeCoins::HideBanner);
}

void FreeCoins::Awake() {
    // The social app's own page links may open on the phone.
    Engine::Current().phone().AllowUrlScheme(std::string(kSocialApp.scheme));
}

// The children are looked up once and kept. One that is not found leaves its reference empty, and
// ShowVideoOffer then skips it.
void FreeCoins::Start() {
    platform::Transform& own = transform();
    if (platform::Transform* text = own.Find(kWatchVideoText)) watchVideoText = &text->gameObject();
    if (platform::Transform* overlay = own.Find(kVideoNotAvailable)) videoNotAvailable = &overlay->gameObject();
    if (platform::Transform* value = own.Find(kStarsValue)) {
        if (auto* label = value->gameObject().GetComponent<platform::Text>()) {
            label->text = std::to_string(watchVideoReward);
        }
    }
}

void FreeCoins::OpenPageCorvanta() { OpenPage(kCorvantaPage.name); }
void FreeCoins::OpenPageTovik() { OpenPage(kTovikPage.name); }

void FreeCoins::OpenPage(std::string_view pageName) {
    const SocialPage& page = *PageNamed(pageName);
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    IDstranice = std::string(page.pageId);
    // The routine sets stranica ahead of its first wait, and the kPageKey line below stores it, so
    // this call has to come before that line.
    StartRoutine(otvaranjeStranice(std::string(page.webUrl), std::string(page.name)));
    // Armed before the probe answers: the pause that opening the page brings
    // comes before the answer.
    otisaoDaLajkuje = true;
    Preferences& prefs = Engine::Current().preferences();
    // The amount waits in the store, and OnApplicationPause pays what it reads back from this key.
    prefs.SetInt(kArmedKey, followUsReward);
    prefs.SetString(kPageIdKey, IDstranice);
    prefs.SetString(kPageKey, stranica);
    prefs.Save();
}

platform::Routine FreeCoins::otvaranjeStranice(std::string url, std::string stranicaa) {
    std::string pageId;
    if (const SocialPage* page = PageNamed(stranicaa)) {
        pageId = std::string(page->pageId);
        stranica = std::string(page->name);
    }
    std::shared_ptr<platform::WebRequest> probe = Engine::Current().web().Get(std::string(kConnectivityProbeUrl));
    // The wait holds a bare pointer. The request stays alive because probe, a local of this
    // routine, shares its ownership until the routine ends.
    co_await platform::Until{[r = probe.get()] { return r->isDone(); }};
    if (probe->isNetworkError() || probe->isHttpError()) co_return;

    otisaoDaLajkuje = true;
    const std::optional<bool> appInstalled = checkPackageAppIsPresent(std::string(kSocialApp.packageName));
    if (!appInstalled) co_return;
    platform::Phone& phone = Engine::Current().phone();
    // The installed app gets its own link with the page id appended; a phone without it gets the
    // web address.
    if (*appInstalled) {
        phone.OpenURL(std::string(kSocialApp.pagePrefix) + pageId);
    } else {
        phone.OpenURL(url);
    }
    Preferences& prefs = Engine::Current().preferences();
    prefs.SetInt(LikeKey(stranica), 1);
    prefs.Save();
}

// The caller treats false and nullopt differently: false opens the web page, nullopt opens
// nothing. A failed listing must therefore not be reported as false.
std::optional<bool> FreeCoins::checkPackageAppIsPresent(const std::string& package) {
    try {
        for (const platform::Phone::InstalledPackage& installed : Engine::Current().phone().InstalledPackages()) {
            if (installed.packageName == package) return true;
        }
        return false;
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("free stars: the installed apps could not be listed: ") + failure.what());
        return std::nullopt;
    }
}

// One press pays once: the flag is cleared first and the stored amount is deleted after paying. If
// the probe's answer sets the flag again after this pause, the next pause finds no amount and
// reads 0. So 500 is paid at the first pause and 0 at the second.
void FreeCoins::OnApplicationPause(bool paused) {
    if (!paused || !otisaoDaLajkuje) return;
    otisaoDaLajkuje = false;
    Preferences& prefs = Engine::Current().preferences();
    GiveReward(prefs.GetInt(kArmedKey, 0));
    prefs.DeleteKey(kArmedKey);
    prefs.DeleteKey(kPageIdKey);
    prefs.DeleteKey(kPageKey);
    prefs.SetInt(LikeKey(stranica), 1);
    prefs.Save();
}

// The stars are added and saved before the count-up starts, so the payment does not depend on the
// animation reaching its end.
void FreeCoins::GiveReward(int reward) {
    Shop::stars = SaturatingAdd(Shop::stars, reward);
    Shop::SavePurse();
    StartRoutine(MoneyCounter(reward));
}

// The balance already holds the reward here, so the badge can be recounted before the count-up.
// The last line writes the real total over the animated number, asking for the label again because
// it may have gone during the wait.
platform::Routine FreeCoins::MoneyCounter(int kolicina) {
    GameObject* counterObject = GameObject::Find(kStarsCounter);
    platform::Ref<platform::Text> counter =
        counterObject != nullptr ? counterObject->GetComponent<platform::Text>() : nullptr;
    RecountShopBadge();
    co_await StartRoutine(CountUpStars(counter, kolicina));
    if (platform::Text* text = counter.Get()) text->text = std::to_string(Shop::stars);
}

// Asks for a video and pays nothing yet; the answer arrives in WatchVideoAvailableCallback.
void FreeCoins::CheckWatchVideo() {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->IsVideoRewardAvailable();
    } else {
        platform::Log::Warning("free stars: no ad service to ask for a video");
    }
}

// With a video ready the ad service takes over, and the stars follow through WatchVideoReward.
// Otherwise the overlay covers the offer until ResetWatchVideoObjects brings the text back.
void FreeCoins::WatchVideoAvailableCallback(bool available) {
    if (available) {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowVideoReward(kVideoId);
        return;
    }
    ShowVideoOffer(false);
}

// Reads the same static as the label filled in Start, so the amount offered and the amount paid
// come from one place.
void FreeCoins::WatchVideoReward(const std::string& unused) {
    (void)unused;
    GiveReward(watchVideoReward);
}

// Keeps the two objects opposite: true shows the offer text and hides the overlay, false does the
// reverse. A missing one does not hold up the other.
void FreeCoins::ShowVideoOffer(bool available) {
    if (GameObject* text = watchVideoText.Get()) text->SetActive(available);
    if (GameObject* overlay = videoNotAvailable.Get()) overlay->SetActive(!available);
}

void FreeCoins::ResetWatchVideoObjects() { ShowVideoOffer(true); }

void FreeCoins::VideoNotAvailable(const std::string& unused) {
    (void)unused;
    ShowVideoOffer(false);
}

void FreeCoins::DisableFollowButton(const std::string& pageName) { (void)pageName; }
void FreeCoins::ShowBanner() {}
void FreeCoins::HideBanner() {}

}  // namespace gw
