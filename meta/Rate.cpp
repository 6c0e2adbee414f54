/*
 * Brings up the rating prompt once enough starts have been counted and records the answer so that
 * it stays away afterwards. The stored count is read and cleared here but not raised. Refusing and
 * choosing stars both go through MarkRated, which saves at once, and the prompt is shown and
 * hidden by clips on this object's first child.
 */
#include "meta/Rate.h"

#include "ads/AdsIds.h"
#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Transform.h"

namespace gw {

using platform::Engine;

void Rate::Methods(platform::MethodTable<Rate>& table) {
    table.Add("ShowRateMenu", &Rate::ShowRateMenu)
        .Add("HideRateMenu", &Rate::HideRateMenu)
        .Add("NoThanks", &Rate::NoThanks)
        .Add("RateClicked", &Rate::RateClicked)
        .Add("ActivateStars", &Rate::ActivateStars);
}

std::string Rate::StorePageUrl() { return std::string(AdsIds::kStorePagePrefix) + platform::Application::identifier(); }

void Rate::Start() {
    platform::Preferences& prefs = Engine::Current().preferences();
    // The key alone settles it, whatever its value.
    if (prefs.HasKey(kAlreadyRatedKey)) return;
    alreadyRated = 0;
    appStartedNumber = prefs.GetInt(kAppStartedKey, 0);
    // A count of 5 leaves the store untouched. At 6 it goes back to 0 and is saved before the
    // prompt shows, so the next one needs six more.
    if (appStartedNumber < kStartsBetweenPrompts) return;
    appStartedNumber = 0;
    prefs.SetInt(kAppStartedKey, 0);
    prefs.Save();
    ShowRateMenu();
}

void Rate::PlayOnPrompt(const char* clip) {
    if (transform().childCount() == 0) return;
    if (auto* animation = transform().GetChild(0).gameObject().GetComponent<platform::Animation>()) {
        animation->Play(clip);
    }
}

void Rate::ShowRateMenu() { PlayOnPrompt(kArrivalClip); }

void Rate::HideRateMenu() {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayOnPrompt(kDepartingClip);
}

void Rate::MarkRated() {
    alreadyRated = 1;
    platform::Preferences& prefs = Engine::Current().preferences();
    prefs.SetInt(kAlreadyRatedKey, 1);
    prefs.Save();
}

void Rate::NoThanks() {
    MarkRated();
    HideRateMenu();
}

void Rate::RateClicked(int number) {
    // Only the first choice of stars counts for this component.
    if (rateClicked) return;
    MarkRated();
    rateClicked = true;
    StartRoutine(ActivateStars(number));
}

platform::Routine Rate::ActivateStars(int number) {
    if (number >= 1 && number <= kStars) {
        for (int i = 1; i <= number; ++i) {
            platform::GameObject* star = platform::GameObject::Find(kStarPath + std::to_string(i));
            if (auto* image = star != nullptr ? star->GetComponent<platform::Image>() : nullptr) {
                image->SetEnabled(true);
            }
        }
        co_await platform::Seconds{kHideDelay};
        HideRateMenu();
        if (number >= kStarsForStore) {
            co_await platform::Seconds{kStoreDelay};
            platform::Application::OpenURL(StorePageUrl());
        }
    }
    co_await platform::NextFrame{};
    MarkRated();
}

}  // namespace gw
