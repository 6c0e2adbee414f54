#include "meta/Shop.h"

#include "core/screens/MenuManager.h"
#include "core/sound/SoundManager.h"
#include "meta/ShopNotificationClass.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace gw {

void Shop::Methods(platform::MethodTable<Shop>& table) {
    table.Add("ShowExplanationPopUp", &Shop::ShowExplanationPopUp)
        .Add("HideExplanationPopUp", &Shop::HideExplanationPopUp);
}

void Shop::Awake() {
    const std::optional<Purse> purse = ReadPurseRecord(platform::Engine::Current().preferences());
    if (!purse) return;
    stars = purse->stars;
    highScore = purse->highScore;
    laserNumber = purse->laser;
    teslaNumber = purse->tesla;
    bladesNumber = purse->blades;
    bombNumber = purse->bomb;
}

int Shop::ShopNotification() const {
    // No prices yet: the badge keeps the count it has.
    return ShopNotificationClass::numberNotification;
}

Purse Shop::MenusPurse() {
    return Purse{.stars = stars,
                 .highScore = highScore,
                 .laser = laserNumber,
                 .tesla = teslaNumber,
                 .blades = bladesNumber,
                 .bomb = bombNumber};
}

void Shop::WriteMenusPurse(platform::Preferences& prefs) { WritePurseRecord(prefs, MenusPurse()); }

void Shop::ShowExplanationPopUp() {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayExplanation(1.0f);
    MenuManager::popupType = MenuPopup::Explanation;
}

void Shop::HideExplanationPopUp() {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayExplanation(-1.0f);
    MenuManager::popupType = MenuPopup::OtherPanel;
}

void Shop::PlayExplanation(float speed) {
    platform::Animation* animation = explanationPopUp.Get();
    if (animation == nullptr) return;
    platform::AnimationState* state = animation->GetState(kExplanationClip);
    if (state == nullptr) return;
    // From the end when going backwards, from the start when going forwards.
    state->SetNormalizedTime(speed < 0.0f ? 1.0f : 0.0f);
    state->speed = speed;
    animation->Play(kExplanationClip);
}

}  // namespace gw
