/*
 * Runs the daily reward from the date check at scene start to the payout. Start leads to CheckDay,
 * which reads the stored leaving date and cycle day and, on a new calendar date, moves LevelReward
 * on, shows the panel and saves. Collect then pays by LevelReward: stars through PayStars and the
 * moneyCounter routine, or charges added straight to a Shop counter. Both routes share
 * rewardCompleted, so one object pays once. Pause and quit store the leaving time that the next
 * check compares with.
 */
#include "meta/DailyRewards.h"

#include <optional>
#include <string>

#include "core/profile/SaveStrings.h"
#include "meta/DailyRewardRules.h"
#include "meta/Shop.h"
#include "meta/ShopNotificationClass.h"
#include "meta/StarCountUp.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace gw {

using platform::Engine;
using platform::GameObject;
using platform::Preferences;

namespace {

// Null when either the object or its component is missing, so callers treat both cases alike and
// skip the step.
template <class T>
T* FindComponent(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void SetText(const std::string& path, const std::string& text) {
    if (auto* label = FindComponent<platform::Text>(path)) label->text = text;
}

void PlayOn(const std::string& path, const char* clip = nullptr) {
    auto* animation = FindComponent<platform::Animation>(path);
    if (animation == nullptr) return;
    if (clip != nullptr) {
        animation->Play(clip);
    } else {
        animation->Play();
    }
}

// Day 3 with kDayHolderSuffix gives "Day3Holder/AnimationHolder".
std::string DayPath(int day, const char* suffix) { return DailyRewards::kDayPrefix + std::to_string(day) + suffix; }

}  // namespace

// TakeSixthReward passes the string "HideAfterSixtDay" to Invoke, so the name here and the one
// there must stay alike, spelling included.
void DailyRewards::Methods(platform::MethodTable<DailyRewards>& table) {
    table.Add("Collect", &DailyRewards::Collect)
        .Add("TakeReward", &DailyRewards::TakeReward)
        .Add("TakeSixthReward", &DailyRewards::TakeSixthReward)
        .Add("SetActiveDay", &DailyRewards::SetActiveDay)
        .Add("moneyCounter", &DailyRewards::moneyCounter)
        .Add("HideAfterSixtDay", &DailyRewards::HideAfterSixtDay);
}

void DailyRewards::Start() { CheckDay(); }

void DailyRewards::CheckDay() {
    Preferences& prefs = Engine::Current().preferences();
    // The raised count is stored only when a sixth reward is taken, so starting the scene again
    // and again does not push it up. A stored 2 reads as 3 at every start until then.
    sixDayCount = NextSixDayCount(prefs.HasKey(kSixDayCountKey) ? std::optional(prefs.GetInt(kSixDayCountKey))
                                                                 : std::nullopt);
    SetText(kSixthDayLabel, std::to_string(sixDayCount) + "x");
    moneyText = FindComponent<platform::Text>(kStarsCounter);
    if (platform::Text* counter = moneyText.Get()) counter->text = std::to_string(Shop::stars);

    const platform::DateTime today = Engine::Current().clock().Now();
    LevelReward = prefs.GetInt(kLevelRewardKey, 0);
    // A damaged store must not point past the six days.
    if (LevelReward < 0 || LevelReward > kSixthCycleDay) LevelReward = 0;

    // With no leaving time there is no date to compare, so the cycle stays at 0 and no panel comes
    // in. The first pause or quit writes the time.
    if (!prefs.HasKey(kLeavingTimeKey)) {
        LevelReward = 0;
        prefs.SetInt(kLevelRewardKey, 0);
        prefs.Save();
        return;
    }
    const std::optional<platform::DateTime> left = platform::DateTime::Parse(prefs.GetString(kLeavingTimeKey));
    // Unreadable: the next pause or quit writes a readable one.
    if (!left) return;
    quitTime = *left;

    const DayClass day = ClassifyDay(today, quitTime);
    // The same date keeps the stored day and shows nothing. From a stored 3, the next day gives 4
    // and a broken run gives 1; from 6, both give 1.
    if (day == DayClass::SameDay) return;
    LevelReward = NextLevelReward(LevelReward, day);
    ShowDay(LevelReward);
    // The day is used up from here, collected or not.
    prefs.SetInt(kLevelRewardKey, LevelReward);
    prefs.Save();
}

void DailyRewards::ShowDay(int day) {
    PlayOn(kPanel, kArrivalClip);
    SetActiveDay(day);
    PlayOn(DayPath(day, kDayHolderSuffix));
}

// Turns one day's image fully white and opaque. The images of other days are left as they are.
void DailyRewards::SetActiveDay(int dayNumber) {
    if (auto* image = FindComponent<platform::Image>(DayPath(dayNumber, kDayImageSuffix))) {
        image->color = platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

// Days up to 5 go to TakeReward, day 6 to TakeSixthReward.
void DailyRewards::Collect() {
    if (LevelReward <= kSixthCycleDay - 1) {
        TakeReward();
    } else {
        TakeSixthReward();
    }
}

// Changes the balance in memory without saving it; both callers save afterwards.
void DailyRewards::PayStars(int amount) {
    // The count-up starts from the number shown, the old balance.
    StartRoutine(moneyCounter(amount));
    Shop::stars = SaturatingAdd(Shop::stars, amount);
}

// Pays the table's amount, 300 on day 3, and saves at once instead of waiting for the count-up.
// The panel leaves at the end of moneyCounter.
void DailyRewards::TakeReward() {
    if (rewardCompleted) return;
    if (LevelReward != kSixthCycleDay) PayStars(DailyRewardAmountFor(LevelReward));
    Shop::SavePurse();
    rewardCompleted = true;
}

void DailyRewards::TakeSixthReward() {
    if (rewardCompleted) return;
    rewardCompleted = true;

    availableSixthReward =
        SixthRewardCandidates(Shop::currentStateBlades, Shop::currentStateBomb, Shop::currentStateLaser,
                              Shop::currentStateTesla);
    // The list holds at least {0}, so there is always something to draw. With blades and laser
    // bought it is {1, 3}: an index of 1 gives code 3, the laser.
    const int drawn = platform::Random::Range(0, static_cast<int>(availableSixthReward.size()));
    const int code = availableSixthReward[static_cast<std::size_t>(drawn)];

    auto* powerUp = FindComponent<platform::Image>(kPowerUp);
    // Indexed by the reward code, so kReferences must keep the order of SixthRewardCode.
    auto* reference = FindComponent<platform::Image>(kReferences[code]);
    if (powerUp != nullptr && reference != nullptr) powerUp->sprite = reference->sprite;

    int* charges = nullptr;
    switch (code) {
        case kSixthBlades: charges = &Shop::bladesNumber; break;
        case kSixthBomb: charges = &Shop::bombNumber; break;
        case kSixthLaser: charges = &Shop::laserNumber; break;
        case kSixthTesla: charges = &Shop::teslaNumber; break;
        default: break;
    }
    // Code 0 sets no counter and means stars. Day 6 pays 1000 from the table, and kStarsLabel
    // spells out the same number, so the two have to change together.
    if (charges == nullptr) {
        SetText(kSixDayCountText, kStarsLabel);
        PayStars(DailyRewardAmountFor(LevelReward));
    } else {
        *charges = SaturatingAdd(*charges, sixDayCount);
        if (sixDayCount >= 1 && sixDayCount <= kMaxSixDayCount) {
            SetText(kSixDayCountText, std::to_string(sixDayCount) + "x");
        }
        // No count-up runs for charges, so nothing else would send the panel away; the delay
        // leaves the prize in view for two seconds.
        Invoke("HideAfterSixtDay", kSixthDayHideDelay);
    }

    Preferences& prefs = Engine::Current().preferences();
    WritePurseRecord(prefs, Shop::CurrentPurse());
    prefs.SetInt(kSixDayCountKey, sixDayCount);
    prefs.Save();
    PlayOn(kPowerUpCollect);
}

// The count-up is only for show: the real total is written over it when it ends. The badge is
// recounted after the balance has changed, and the panel leaves last.
platform::Routine DailyRewards::moneyCounter(int kolicina) {
    co_await StartRoutine(CountUpStars(moneyText, kolicina));
    if (platform::Text* counter = moneyText.Get()) counter->text = std::to_string(Shop::stars);
    co_await platform::Seconds{kBadgeDelay};
    RecountShopBadge();
    SetText(kAvailablePurchases, std::to_string(ShopNotificationClass::numberNotification));
    PlayOn(kPanel, kDepartingClip);
}

void DailyRewards::HideAfterSixtDay() { PlayOn(kPanel, kDepartingClip); }

void DailyRewards::SaveLeavingTime() {
    Preferences& prefs = Engine::Current().preferences();
    WriteQuitTime(prefs);
    prefs.Save();
}

// A mobile system may end a paused app without a quit call, so the time is stored at the pause
// too.
void DailyRewards::OnApplicationPause(bool paused) {
    if (paused) SaveLeavingTime();
}

void DailyRewards::OnApplicationQuit() { SaveLeavingTime(); }

}  // namespace gw
