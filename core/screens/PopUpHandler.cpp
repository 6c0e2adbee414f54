/*
 * Moves a stage between play, pause, the weapon screen, the keep-playing offer and game over by
 * asking MenuManager for a panel, recording the state in popupType and, where needed, changing the
 * time scale. The weapon buttons all go through Buy and Use, which work on the slot SlotOf
 * returns, so the four kinds share one path. A keep-playing offer ends in Revive, paid with stars
 * or a video, or is closed by game over or by leaving. gameStarted and popupType are static and
 * outlive a scene, while offerOpen_, gameOverShown_ and leaving_ belong to one object and turn
 * away repeated or late calls.
 */
#include "core/screens/PopUpHandler.h"

#include <cstdint>
#include <limits>

#include "ads/AdsManager.h"
#include "bosses/DialogTovik.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/sound/SoundManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;
using platform::Transform;

namespace {

// Null is accepted here and in the helpers below, so a lookup can be passed straight in and a
// scene without that object just skips the step.
void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// A childless object gives null as well as a null one, because GetChild(0) needs at least one
// child.
GameObject* FirstChild(GameObject* object) {
    if (object == nullptr || object->transform().childCount() == 0) return nullptr;
    return &object->transform().GetChild(0).gameObject();
}

// The path is resolved from root's transform, unlike GameObject::Find, which is given a name and
// no starting object.
GameObject* Below(GameObject& root, const char* path) {
    Transform* found = root.transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

void SetLabel(platform::Text* label, int value) {
    if (label != nullptr) label->text = std::to_string(value);
}

void PlayAnimatorOf(GameObject* object, const char* state) {
    if (object == nullptr) return;
    if (auto* animator = object->GetComponent<platform::Animator>()) animator->Play(platform::Name{state});
}

// Kept apart from StopRunMusic because the two leaving routines call it once more, after the music
// has already been stopped.
void StopBossMovement() {
    SoundManager::Call(&SoundManager::Stop_BossPlaneMovement);
    SoundManager::Call(&SoundManager::Stop_BossShipMovement);
    SoundManager::Call(&SoundManager::Stop_BossTankMovement);
}

void StopRunMusic() {
    SoundManager::Call(&SoundManager::Stop_GameplayMusic);
    SoundManager::Call(&SoundManager::Stop_BossMusic);
    StopBossMovement();
}

// The clip sits on the holder's first child. Nothing waits for it to finish: the leaving routines
// time themselves with kLeaveDelay, so a missing curtain does not hold up the scene load.
void CloseCurtain() {
    GameObject* holder = GameObject::Find(LevelGenerator::kLoadingHolderName);
    if (auto* curtain = FirstChild(holder) != nullptr ? FirstChild(holder)->GetComponent<platform::Animation>()
                                                      : nullptr) {
        curtain->Play(LevelGenerator::kCurtainClip);
    }
}

void SavePurse() {
    platform::Preferences& prefs = platform::Engine::Current().preferences();
    WritePurseRecord(prefs, TovikPlane::CurrentPurse());
    prefs.Save();
}

}  // namespace

// ---------------------------------------------------------------- set-up

void PopUpHandler::Methods(platform::MethodTable<PopUpHandler>& table) {
    // The strings are the keys for calls by name, so they must stay in step with whoever sends
    // them. ShowNoVideoAvailablePopUp has no entry; it is reached through
    // IsKeepPlayingVideoAvailable.
    table.Add("ShowPauseScreen", &PopUpHandler::ShowPauseScreen)
        .Add("ResumeGameFromPause", &PopUpHandler::ResumeGameFromPause)
        .Add("ResumeFromPause", &PopUpHandler::ResumeFromPause)
        .Add("OpenConfirmationMessagePopup", &PopUpHandler::OpenConfirmationMessagePopup)
        .Add("CloseConfirmationMessagePopup", &PopUpHandler::CloseConfirmationMessagePopup)
        .Add("ShowSlowTimeScreen", &PopUpHandler::ShowSlowTimeScreen)
        .Add("ShowMenu", &PopUpHandler::ShowMenu)
        .Add("ResumeGame", &PopUpHandler::ResumeGame)
        .Add("Resume", &PopUpHandler::Resume)
        .Add("BuyTesla", &PopUpHandler::BuyTesla)
        .Add("BuyLaser", &PopUpHandler::BuyLaser)
        .Add("BuyBlades", &PopUpHandler::BuyBlades)
        .Add("BuyBomb", &PopUpHandler::BuyBomb)
        .Add("UseTesla", &PopUpHandler::UseTesla)
        .Add("UseLaser", &PopUpHandler::UseLaser)
        .Add("UseBlades", &PopUpHandler::UseBlades)
        .Add("UseBomb", &PopUpHandler::UseBomb)
        .Add(kShowKeepPlayingScreen, &PopUpHandler::ShowKeepPlayingScreen)
        .Add(kIsKeepPlayingVideoAvailable, &PopUpHandler::IsKeepPlayingVideoAvailable)
        .Add("CloseNoVideoAvailablePopUp", &PopUpHandler::CloseNoVideoAvailablePopUp)
        .Add("Ressurect", &PopUpHandler::Ressurect)
        .Add("KeepPlaying", &PopUpHandler::KeepPlaying)
        .Add("ShowWatchVideo", &PopUpHandler::ShowWatchVideo)
        .Add(kWatchVideoCompleted, &PopUpHandler::WatchVideoCompleted)
        .Add("ShowGameOverScreen", &PopUpHandler::ShowGameOverScreen)
        .Add("LoadMainScene", &PopUpHandler::LoadMainScene)
        .Add("LoadMain", &PopUpHandler::LoadMain)
        .Add("RestartGame", &PopUpHandler::RestartGame)
        .Add("Restart", &PopUpHandler::Restart)
        .Add("ShowInterstitial", &PopUpHandler::ShowInterstitial)
        .Add("ProgresQuitChange", &PopUpHandler::ProgresQuitChange)
        .Add("SpeedUpDialog", &PopUpHandler::SpeedUpDialog)
        .Add("NormalDialog", &PopUpHandler::NormalDialog);
}

void PopUpHandler::Awake() {
    // Instance() returns this object from here on.
    statics_.values.instance.Set(this);
    if (!menuMngr) menuMngr = GetComponent<MenuManager>();
    for (WeaponKind kind : kWeaponKinds) {
        const WeaponSlot slot = SlotOf(kind);
        // The price labels are written only here, so a price that changes later in the scene would
        // not show up in them.
        if (GameObject* price = GameObject::Find(slot.priceText)) {
            if (auto* label = price->GetComponent<platform::Text>()) SetLabel(label, *slot.price);
        }
        // Bound as a reference to the member itself, so the assignment below fills the field and
        // not a copy. A holder the scene has already set is kept.
        platform::Ref<GameObject>& holder = kind == WeaponKind::Tesla   ? teslaWeapon
                                            : kind == WeaponKind::Laser ? laserWeapon
                                            : kind == WeaponKind::Blades ? bladesWeapon
                                                                          : bombWeapon;
        if (!holder) holder = GameObject::Find(slot.holder);
        platform::Ref<platform::Text>& number = kind == WeaponKind::Tesla   ? teslaWeaponNumberText
                                                : kind == WeaponKind::Laser ? laserWeaponNumberText
                                                : kind == WeaponKind::Blades ? bladesWeaponNumberText
                                                                              : bombWeaponNumberText;
        if (!number) {
            if (GameObject* text = GameObject::Find(slot.numberText)) number = text->GetComponent<platform::Text>();
        }
    }
    if (!StarsNumberTextInSlowScreen) {
        if (GameObject* text = GameObject::Find(kStarsInSlowScreen)) {
            StarsNumberTextInSlowScreen = text->GetComponent<platform::Text>();
        }
    }
}

void PopUpHandler::Start() {
    if (!menuMngr) menuMngr = GetComponent<MenuManager>();
    if (!starsCounter) starsCounter = GameObject::Find(kStarsCounter);
    // In a new run gameStarted is still false, so this hides the use buttons until Resume brings
    // them back.
    RefreshUseButtons();
    RefreshCounts();
    // The video choice stays hidden until IsKeepPlayingVideoAvailable(true) reports one.
    SetShown(Below(gameObject(), kVideoOr), false);
    SetShown(Below(gameObject(), kVideoButton), false);
}

// ---------------------------------------------------------------- pause

bool PopUpHandler::PauseAllowed() const {
    // leaving_ is tested first: once a scene change has begun, the answer is no even though the
    // plane may still report that play has started.
    if (leaving_) return false;
    PlaneManager* plane = PlaneManager::Instance();
    return plane != nullptr && plane->playStarted();
}

void PopUpHandler::ShowPauseScreen() {
    if (!PauseAllowed()) {
        // The controller stops time before it asks; with nothing to pause
        // (the start circle still up, or the curtain closing) time goes on.
        if (platform::Time::timeScale() == 0.0f) platform::Time::SetTimeScale(1.0f);
        return;
    }
    if (PlaneManager* plane = PlaneManager::Instance()) plane->MenuOpened();
    Open(pauseMenu);
    popupType = PopupType::Pause;
    // Waits counted in game seconds stand still from here, so a way out of the pause has to set a
    // running time scale again.
    platform::Time::SetTimeScale(0.0f);
}

// The way back from pause leads to the weapon screen in slow time, not straight into full-speed
// play.
void PopUpHandler::ResumeGameFromPause() {
    if (!PauseAllowed()) return;
    StartRoutine(ResumeFromPause());
    platform::Time::SetTimeScale(PlaneManager::kSlowTimeScale);
    popupType = PopupType::WeaponScreenFromPause;
}

platform::Routine PopUpHandler::ResumeFromPause() {
    Open(slowTimeMenu);
    // Nothing follows this wait; the panel is already requested when the routine reaches it.
    co_await platform::NextFrame{};
}

// The confirmation is an animation under the pause panel, so no panel is switched and the time
// scale stays as it was. Only popupType changes, so that the back key can tell the two apart.
void PopUpHandler::OpenConfirmationMessagePopup() {
    if (!PauseAllowed()) return;
    popupType = PopupType::QuitConfirmation;
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayAnimatorState(kConfirmationAnimator, kConfirmationShow);
}

void PopUpHandler::CloseConfirmationMessagePopup() {
    // Before play there is no pause screen under the confirmation: the value
    // 5 is only what the state starts with.
    if (!PauseAllowed()) return;
    popupType = PopupType::Pause;
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayAnimatorState(kConfirmationAnimator, kConfirmationClose);
}

void PopUpHandler::OnApplicationPause(bool paused) {
    // A return to the foreground, a plane that is down and a cleared stage must not bring up the
    // pause screen.
    if (!paused || progressQuit || TovikPlane::health <= 0) return;
    if (LevelGenerator* stage = LevelGenerator::Instance(); stage != nullptr && stage->stageCleared) return;
    // Already on the pause screen (or its confirmation): nothing to add.
    if (popupType == PopupType::Pause || popupType == PopupType::QuitConfirmation) {
        // popupType alone does not prove a pause, since QuitConfirmation is also its starting
        // value. Only a stopped clock confirms it; with time running, the code goes on to the
        // usual checks.
        if (platform::Time::timeScale() == 0.0f) return;
    }
    if (!PauseAllowed()) return;
    ShowPauseScreen();
}

// ---------------------------------------------------------------- play and the weapon screen

void PopUpHandler::ShowSlowTimeScreen() {
    // A plane with no health has no use for weapons, so the request ends the run on the game-over
    // screen instead.
    if (TovikPlane::health <= 0) {
        ShowGameOverScreen();
        return;
    }
    Open(slowTimeMenu);
    // Stars and charges may have changed since the last opening, so labels, buy looks and use
    // controls are all read afresh.
    RefreshCounts();
    RefreshBuyButtons();
    RefreshUseButtons();
}

void PopUpHandler::ShowMenu() {
    Open(resume);
    popupType = PopupType::Play;
}

void PopUpHandler::ResumeGame() { StartRoutine(Resume()); }

platform::Routine PopUpHandler::Resume() {
    // This runs on each resume, while the rest of the routine runs once per run.
    if (PlaneManager* plane = PlaneManager::Instance()) plane->MenuClosed();
    if (gameStarted) co_return;
    // Set before the wait, so a second Resume within the half second returns above and does not
    // start the sequence again. StartRun clears it for the next run.
    gameStarted = true;
    Open(resume);
    co_await platform::Seconds{kResumeDelay};
    // Undoes what RefreshUseButtons hid before the start: the use buttons here, then the first two
    // children under the weapon screen's first child.
    for (WeaponKind kind : kWeaponKinds) SetShown(HolderPart(kind, kButtonUse), true);
    if (Menu* screen = slowTimeMenu.Get()) {
        if (GameObject* first = FirstChild(&screen->gameObject())) {
            for (int i = 0; i < 2 && i < first->transform().childCount(); ++i) {
                first->transform().GetChild(i).gameObject().SetActive(true);
            }
        }
    }
    // Reached only after kResumeDelay, so the back key sees the earlier state during that half
    // second.
    popupType = PopupType::Play;
}

GameObject* PopUpHandler::Holder(WeaponKind kind) const {
    switch (kind) {
        case WeaponKind::Tesla: return teslaWeapon.Get();
        case WeaponKind::Laser: return laserWeapon.Get();
        case WeaponKind::Blades: return bladesWeapon.Get();
        // Bomb leaves the switch for the final return, so the function returns a value on every
        // path. NumberText is built the same way.
        case WeaponKind::Bomb: break;
    }
    return bombWeapon.Get();
}

platform::Text* PopUpHandler::NumberText(WeaponKind kind) const {
    switch (kind) {
        case WeaponKind::Tesla: return teslaWeaponNumberText.Get();
        case WeaponKind::Laser: return laserWeaponNumberText.Get();
        case WeaponKind::Blades: return bladesWeaponNumberText.Get();
        case WeaponKind::Bomb: break;
    }
    return bombWeaponNumberText.Get();
}

// Parts are looked up under the holder's first child, not under the holder itself. A missing
// holder, child or part gives null.
GameObject* PopUpHandler::HolderPart(WeaponKind kind, const char* part) const {
    GameObject* first = FirstChild(Holder(kind));
    return first != nullptr ? Below(*first, part) : nullptr;
}

// Reads the current values through the slots, so it has to run after a change to stars or charges,
// as Buy does.
void PopUpHandler::RefreshCounts() {
    for (WeaponKind kind : kWeaponKinds) SetLabel(NumberText(kind), *SlotOf(kind).number);
    SetLabel(StarsNumberTextInSlowScreen.Get(), TovikPlane::stars);
}

void PopUpHandler::RefreshBuyButtons() {
    const platform::Image* green = GreenButton.Get();
    const platform::Image* gray = GrayButton.Get();
    for (WeaponKind kind : kWeaponKinds) {
        GameObject* buy = HolderPart(kind, kButtonBuy);
        auto* image = buy != nullptr ? buy->GetComponent<platform::Image>() : nullptr;
        if (image == nullptr) continue;
        // Uses the same comparison as Buy: with a price of 100, 99 stars give gray and 100 give
        // green. Only the sprite changes; a press on a gray button still reaches Buy, which
        // answers with the refusal.
        const platform::Image* look = TovikPlane::stars < *SlotOf(kind).price ? gray : green;
        if (look != nullptr) image->sprite = look->sprite;
    }
}

void PopUpHandler::RefreshUseButtons() {
    bool anyWeapon = false;
    for (WeaponKind kind : kWeaponKinds) anyWeapon = anyWeapon || *SlotOf(kind).level > 0;
    // With all four levels at zero there is nothing to buy charges for, so the stars counter is
    // hidden too.
    if (!anyWeapon) SetShown(starsCounter.Get(), false);

    // Before the start an owned weapon keeps its holder and loses only the use button, while a
    // weapon at level 0 loses the whole holder.
    if (!gameStarted) {
        for (WeaponKind kind : kWeaponKinds) {
            if (*SlotOf(kind).level > 0) {
                SetShown(HolderPart(kind, kButtonUse), false);
            } else {
                SetShown(Holder(kind), false);
            }
        }
        if (Menu* screen = slowTimeMenu.Get()) {
            if (GameObject* first = FirstChild(&screen->gameObject())) {
                // The child count is checked as well, so a panel with fewer than two children is
                // not indexed past its end.
                for (int i = 0; i < 2 && i < first->transform().childCount(); ++i) {
                    first->transform().GetChild(i).gameObject().SetActive(false);
                }
            }
        }
        return;
    }
    for (WeaponKind kind : kWeaponKinds) {
        const WeaponSlot slot = SlotOf(kind);
        if (*slot.level <= 0) {
            SetShown(Holder(kind), false);
            continue;
        }
        // An empty weapon keeps its present look here; Use has already turned the button white
        // when the last charge went.
        if (*slot.number <= 0) continue;
        if (GameObject* use = HolderPart(kind, kButtonUse)) {
            if (auto* image = use->GetComponent<platform::Image>()) image->color = buttonUseActiveColor;
        }
        if (GameObject* icon = HolderPart(kind, kPowerUpIcon)) {
            if (auto* button = icon->GetComponent<platform::Button>()) button->interactable = true;
        }
    }
}

void PopUpHandler::Buy(WeaponKind kind) {
    const WeaponSlot slot = SlotOf(kind);
    // Stars equal to the price are enough. The refusal returns before the count or the stars are
    // touched.
    if (TovikPlane::stars < *slot.price) {
        PlayAnimatorOf(FirstChild(starsCounter.Get()), kStarsCounterScale);
        SoundManager::Call(&SoundManager::Play_NotEnoughStars);
        return;
    }
    // The slot points at the plane's own counter, so the new charge is visible everywhere at once.
    // With 120 stars, a price of 50 and no charges, the count becomes 1 and 50 goes to
    // TakeAwayStars; the refreshes come after both so that they show the result.
    if (*slot.number < std::numeric_limits<int>::max()) ++*slot.number;
    TovikPlane::TakeAwayStars(*slot.price);
    RefreshCounts();
    // The charge is usable at once: the use control goes live with it, not
    // only at the next opening of the screen.
    RefreshUseButtons();
    RefreshBuyButtons();
    SoundManager::Call(&SoundManager::Play_UpgradePlane);
}

void PopUpHandler::Use(WeaponKind kind) {
    const WeaponSlot slot = SlotOf(kind);
    // An empty slot animates the holder's first child, to point at buying, and leaves time and
    // plane alone.
    if (*slot.number <= 0) {
        PlayAnimatorOf(FirstChild(Holder(kind)), kBuyButtonScale);
        SoundManager::Call(&SoundManager::Play_NoMoreWeapons);
        return;
    }
    SoundManager::Call(&SoundManager::Play_ActivateWeapon);
    PlaneManager* plane = PlaneManager::Instance();
    // Normal time is asked for before the weapon starts further down.
    if (plane != nullptr) plane->NormalTimeAfterWeaponUse();
    --*slot.number;
    SetLabel(NumberText(kind), *slot.number);
    // The active colour has to be taken back here, because RefreshUseButtons skips weapons without
    // charges.
    if (*slot.number == 0) {
        if (GameObject* use = HolderPart(kind, kButtonUse)) {
            if (auto* image = use->GetComponent<platform::Image>()) image->color = platform::Color::white();
        }
    }
    // The slot holds a pointer to a PlaneManager method, so this one call starts whichever weapon
    // the kind names.
    if (plane != nullptr) (plane->*slot.start)();
    if (slot.alsoUpgradeSound) SoundManager::Call(&SoundManager::Play_UpgradePlane);
}

// ---------------------------------------------------------------- keep playing

int PopUpHandler::CalculateStarsForKeepPlaying() {
    // Worked out anew for the label and again for the payment; the two agree as long as
    // terrainsPassed and currentStage do not change in between.
    return KeepPlayingPrice(LevelGenerator::terrainsPassed, LevelGenerator::currentStage);
}

void PopUpHandler::ShowKeepPlayingScreen() {
    if (gameOverShown_ || leaving_) return;
    // The screen can open for a plane that still has health, but then no offer is open and neither
    // stars nor a video can trigger a revive.
    offerOpen_ = TovikPlane::health <= 0;
    // The plane may have gone down in slow time; the offer runs at normal speed.
    platform::Time::SetTimeScale(1.0f);
    Open(keepPlayingMenu);
    // Before the question: the answer comes at once and may move the state on
    // to the no-video message.
    popupType = PopupType::KeepPlaying;
    if (GameObject* text = GameObject::Find(kCurrentStarsKeep)) SetLabel(text->GetComponent<platform::Text>(), TovikPlane::stars);
    if (GameObject* text = GameObject::Find(kKeepPlayingPriceText)) {
        SetLabel(text->GetComponent<platform::Text>(), CalculateStarsForKeepPlaying());
    }
    if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
}

void PopUpHandler::IsKeepPlayingVideoAvailable(bool status) {
    if (status) {
        // videoReady stays true for the life of this object, which lets a later negative answer
        // show its message.
        SetShown(Below(gameObject(), kVideoOr), true);
        SetShown(Below(gameObject(), kVideoButton), true);
        videoReady = true;
        return;
    }
    ShowNoVideoAvailablePopUp();
}

void PopUpHandler::ShowNoVideoAvailablePopUp() {
    // If no video has been offered yet, a negative answer stays silent: the button is still hidden
    // from Start, so there is nothing to explain.
    if (!videoReady) return;
    popupType = PopupType::NoVideo;
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayAnimatorState(kNoVideoAnimator, kConfirmationShow);
}

void PopUpHandler::CloseNoVideoAvailablePopUp() {
    popupType = PopupType::KeepPlaying;
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayAnimatorState(kNoVideoAnimator, kConfirmationClose);
}

bool PopUpHandler::Revive() {
    if (!offerOpen_ || gameOverShown_ || TovikPlane::health > 0) return false;
    // Closed before the new plane is made, so one offer gives one revive. A reward reported twice,
    // or a payment followed by a reward, stops at the check above.
    offerOpen_ = false;
    if (TovikPlane* plane = TovikPlane::Instance()) plane->NewPlane();
    return true;
}

void PopUpHandler::Ressurect() {
    // Stars only buy the revive the offer stands for.
    if (!offerOpen_ || gameOverShown_ || TovikPlane::health > 0) return;
    const int price = CalculateStarsForKeepPlaying();
    // Having exactly the price is enough. On refusal the offer stays open, so the player can still
    // choose the video.
    if (TovikPlane::stars < price) {
        GameObject* holder = GameObject::Find(kCurrentStarsHolder);
        PlayAnimatorOf(FirstChild(holder), kNotEnoughStars);
        SoundManager::Call(&SoundManager::Play_NotEnoughStars);
        return;
    }
    // The conditions Revive tests were already checked at the top, so the stars are not taken for
    // a revive that it would refuse.
    TovikPlane::TakeAwayStars(price);
    Revive();
}

void PopUpHandler::KeepPlaying() { Ressurect(); }

void PopUpHandler::ShowWatchVideo() {
    // No video is started without an open offer, as its reward would have nothing to revive.
    if (!offerOpen_) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowVideoReward(kKeepPlayingVideoId);
}

void PopUpHandler::WatchVideoCompleted(const std::string& nista) {
    (void)nista;
    // The argument plays no part. Revive checks the offer itself, so a reward that arrives after
    // game over or while leaving has no effect.
    Revive();
}

// ---------------------------------------------------------------- game over and the ways out

void PopUpHandler::ShowGameOverScreen() {
    if (gameOverShown_ || leaving_) return;
    gameOverShown_ = true;
    // Closes the offer for good, so a late video reward cannot bring the plane back behind this
    // screen.
    offerOpen_ = false;
    platform::Time::SetTimeScale(1.0f);
    StopRunMusic();
    Open(gameOverMenu);
    // The result is used twice: without a new record the stamp is hidden, with one the clip plays
    // after the save.
    const bool newHighScore = TovikPlane::RecordHighScore();
    if (!newHighScore) SetShown(GameObject::Find(kHighScoreStamp), false);
    SavePurse();
    if (newHighScore) {
        if (GameObject* holder = GameObject::Find(kHighScoreClip)) {
            if (auto* clip = holder->GetComponent<platform::Animation>()) clip->Play();
        }
    }
    popupType = PopupType::GameOver;
    if (GameObject* text = GameObject::Find(kGameOverScoreText)) SetLabel(text->GetComponent<platform::Text>(), TovikPlane::score);
    SoundManager::Call(&SoundManager::Play_GameOver);
}

void PopUpHandler::Leave() {
    // Nothing in this class sets it back; the object is finished once a way out is chosen. It
    // blocks pausing, both offer screens and a second exit.
    leaving_ = true;
    offerOpen_ = false;
}

void PopUpHandler::LoadMainScene() {
    if (leaving_) return;
    Leave();
    // Stars collected and charges bought or used in the run are the player's
    // whichever way the run ends.
    SavePurse();
    // LoadMain waits in game seconds, and from the pause screen the scale is 0, so without this
    // the scene would never load.
    platform::Time::SetTimeScale(1.0f);
    StopRunMusic();
    StartRoutine(LoadMain());
}

platform::Routine PopUpHandler::LoadMain() {
    platform::Time::SetTimeScale(1.0f);
    // The plane is still in the scene during the two seconds of closed curtain and must not be
    // lost in that time.
    if (PlaneManager* plane = PlaneManager::Instance()) plane->StopTakingHits();
    CloseCurtain();
    SoundManager::Call(&SoundManager::Play_DoorClosing);
    co_await platform::Seconds{kLeaveDelay};
    platform::SceneManager::LoadScene(MenuManager::kMainScene);
    // Boss sounds may have started again during the wait, after StopRunMusic silenced them.
    StopBossMovement();
    // popupType is static and survives the load, so it is put back to its starting value for the
    // next scene.
    popupType = PopupType::QuitConfirmation;
}

void PopUpHandler::RestartGame() {
    if (leaving_) return;
    Leave();
    StartRoutine(Restart());
}

platform::Routine PopUpHandler::Restart() {
    CloseCurtain();
    SoundManager::Call(&SoundManager::Play_DoorClosing);
    // Run state is reset before the load, so the new scene's Start already finds gameStarted false
    // and hides the use buttons.
    LevelGenerator::StartRun();
    co_await platform::Seconds{kLeaveDelay};
    platform::SceneManager::LoadScene(kWoods);
    StopBossMovement();
    // The game-over state must not follow into the new run: its back key
    // would leave for the main menu from behind the start circle.
    popupType = PopupType::QuitConfirmation;
}

void PopUpHandler::ShowInterstitial() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
}

// ---------------------------------------------------------------- helpers

void PopUpHandler::Open(const platform::Ref<Menu>& panel) {
    MenuManager* menus = menuMngr.Get();
    Menu* menu = panel.Get();
    // Without a switch or a panel nothing is shown, yet callers still go on to set popupType and
    // the time scale.
    if (menus != nullptr && menu != nullptr) menus->ShowMenu(menu);
}

void PopUpHandler::PlayAnimatorState(const char* path, const char* state) {
    // The path starts at this handler's own object, so moving a popup in the scene hierarchy
    // breaks the match.
    PlayAnimatorOf(Below(gameObject(), path), state);
}

void PopUpHandler::SpeedUpDialog() {
    // SpeedUpDialog and NormalDialog work as a pair: each sets the flag and the steering together,
    // and the second has to follow the first to give the plane back.
    DialogTovik::dialogPressed = true;
    if (PlaneManager* controller = PlaneManager::Instance()) controller->PauseSteering();
}

void PopUpHandler::NormalDialog() {
    DialogTovik::dialogPressed = false;
    if (PlaneManager* controller = PlaneManager::Instance()) controller->ResumeSteering();
}

}  // namespace gw
