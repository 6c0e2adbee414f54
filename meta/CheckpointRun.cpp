/*
 * Takes a paid checkpoint run from the button press to the loaded scene. StartPaidRun checks the
 * price, counts the play and starts CountDownAndDraw, which animates the stars, settles the
 * balance and starts DrawAndLoadScene. Shop::stars keeps the old balance until the count-down
 * ends. Both routines hold minimalLevel by reference across their waits, so the caller's variable
 * must outlive them.
 */
#include "meta/CheckpointRun.h"

#include <optional>
#include <string>

#include "core/profile/SaveStrings.h"
#include "core/sound/SoundManager.h"
#include "meta/PlayButton.h"
#include "meta/RunStartRules.h"
#include "meta/Shop.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace gw {

namespace {

platform::Preferences& Prefs() { return platform::Engine::Current().preferences(); }

void Show(const ShownStars& shown, int value) {
    // The text is asked for on every call, and a null one skips the drawing without stopping the
    // count-down.
    if (platform::Text* text = shown()) text->text = std::to_string(value);
}

// The number the panel shows, or the balance when it shows none.
int ShownValue(const ShownStars& shown) {
    const platform::Text* text = shown();
    // Text that does not parse as a number is treated like a missing text.
    const std::optional<int> value = text != nullptr ? ParseRecordField(text->text) : std::nullopt;
    return value.value_or(Shop::stars);
}

}  // namespace

bool StartPaidRun(platform::Behaviour& owner, const RunStart& start, int& plays, ShownStars shown,
                  int& minimalLevel) {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    const std::optional<int> price = CheckpointPrice(start.stage);
    if (!price) {
        platform::Log::Warning("checkpoint run: no stage " + std::to_string(start.stage) + "; nothing starts");
        return false;
    }
    // A balance equal to the price is enough and leaves 0 stars.
    if (Shop::stars < *price) {
        platform::GameObject* stars = platform::GameObject::Find(kStarsCheckpointAnimator);
        // A missing animator only drops the cue; the run is refused either way.
        if (auto* animator = stars != nullptr ? stars->GetComponent<platform::Animator>() : nullptr) {
            animator->Play(kNotEnoughStarsState);
        }
        return false;
    }
    // The new count goes back to the caller through the reference and is saved before the payment
    // begins.
    plays = CountPlay(Prefs(), plays);
    Prefs().Save();

    // Fixed here and passed by value, so the amount due does not depend on what the panel shows
    // later.
    const int newBalance = Shop::stars - *price;
    owner.StartRoutine(CountDownAndDraw(owner, newBalance, std::move(shown), minimalLevel));
    // Still the balance before the payment: the count-down writes the new one.
    Shop::SavePurse();
    // Keeps a second click from starting another paid run while the count-down is still going.
    DisableCheckpointButtons();
    ResetRunFor(start);
    return true;
}

platform::Routine CountDownAndDraw(platform::Behaviour& owner, int newBalance, ShownStars shown, int& minimalLevel) {
    int current = ShownValue(shown);
    // A tenth of the way: the price's tenth when the panel shows the balance,
    // and never more than eleven steps when it shows something else.
    const int step = CountDownStep(SaturatingSubtract(newBalance, current));
    // With 500 shown and 400 due the difference is -100, so the step is -10 and the panel shows
    // 490, 480 and so on.
    while (!CountDownDone(current, newBalance, step)) {
        current = SaturatingAdd(current, step);
        Show(shown, current);
        co_await platform::Seconds{kCountDownStepTime};
    }
    // The shown number was only the animation: the balance is the payment's.
    Shop::stars = newBalance;
    // Writes the exact balance, in case the steps did not land on it.
    Show(shown, newBalance);
    Shop::SavePurse();
    PlayLoadingCurtain();
    owner.StartRoutine(DrawAndLoadScene(minimalLevel));
}

platform::Routine DrawAndLoadScene(int& minimalLevel) {
    WriteQuitTime(Prefs());
    Prefs().Save();
    SoundManager::Call(&SoundManager::Play_DoorClosing);
    // The scene is settled before the wait; the delay only postpones the loading.
    const int scene = DrawCheckpointScene(PlayButton::levels, minimalLevel,
                                          platform::SceneManager::GetActiveSceneBuildIndex(),
                                          platform::Engine::Current().random());
    SoundManager::Call(&SoundManager::Stop_MenuMusic);
    co_await platform::Seconds{kSceneLoadDelay};
    platform::SceneManager::LoadScene(scene);
}

void DisableCheckpointButtons() {
    platform::GameObject* checkpoints = platform::GameObject::Find(kCheckpoints);
    if (checkpoints == nullptr) return;
    for (int i = 0; i < checkpoints->transform().childCount(); ++i) {
        // Children without a Button are passed over.
        if (auto* button = checkpoints->transform().GetChild(i).gameObject().GetComponent<platform::Button>()) {
            button->interactable = false;
        }
    }
}

void PlayLoadingCurtain() {
    platform::GameObject* holder = platform::GameObject::Find(kLoadingHolder);
    if (auto* curtain = holder != nullptr ? holder->GetComponent<platform::Animation>() : nullptr) {
        curtain->Play(kLoadingClip);
    }
}

}  // namespace gw
