/*
 * Turns trigger contacts into changes of health, armor, stars, score and timed power-ups, and
 * mirrors those values on bars, labels and indicators. Awake finds the display objects and settles
 * the profile before the first bars are drawn. OnTriggerEnter2D then sorts each contact by layer
 * into rams, projectiles and pick-ups. Damage from rams and projectiles meets in TakeDamage, which
 * ends in DestroyPlane when the hit is fatal, and NewPlane brings a downed plane back. Health,
 * armor, score and levels live in process-wide statics shared with the profile code, while flags
 * such as shieldActive belong to this one plane.
 */
#include "core/plane/TovikPlane.h"

#include <string>

#include "core/TagsAndLayers.h"
#include "core/pickups/StarDestroyer.h"
#include "core/plane/PlaneManager.h"
#include "core/profile/BalanceTables.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/StageRules.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "enemies/Homming.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LayerMask.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"

// The scene side of TovikPlane: its display, hits, contacts and pick-ups.
// The profile side is in TovikPlaneProfile.cpp.

namespace gw {

namespace {

using platform::Collider2D;
using platform::GameObject;
using platform::Transform;

// Depth first below `from`, inactive objects included.
GameObject* FindBelow(const Transform& from, std::string_view name) {
    // `from` itself is not tested. A child's whole subtree is searched before its next sibling, so
    // with children A and B a match deep inside A wins over B itself.
    for (Transform* child : from.children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        if (GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

Transform* FirstChild(const Transform& of) { return of.childCount() > 0 ? &of.GetChild(0) : nullptr; }

template <class T>
T* ComponentOfFound(const char* nameOrPath) {
    // An object that is not found and one without a T both give null, so a scene may lack any of
    // these display parts.
    GameObject* object = GameObject::Find(nameOrPath);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// A label that was never found is skipped, so the value still changes in play and is just not
// shown.
void SetText(const platform::Ref<platform::Text>& text, int value) {
    if (platform::Text* label = text.Get()) label->text = std::to_string(value);
}

void SetFill(const platform::Ref<GameObject>& bar, float ratio) {
    if (GameObject* object = bar.Get()) {
        if (auto* image = object->GetComponent<platform::Image>()) image->SetFillAmount(ratio);
    }
}

void PlayState(const platform::Ref<platform::Animator>& animator, const char* state) {
    if (platform::Animator* target = animator.Get()) target->Play(state);
}

bool NameContains(const GameObject& object, const char* text) {
    return object.name.find(text) != std::string::npos;
}

}  // namespace

// Makes these methods reachable by name. The three TurnOff names are the ones StartTimedPowerUp
// hands to Invoke, so an entry dropped here would leave its power-up without an end.
void TovikPlane::Methods(platform::MethodTable<TovikPlane>& table) {
    table.Add(kTurnOffShieldAnimation, &TovikPlane::TurnOffShieldAnimation)
        .Add(kTurnOffMagnetAnimation, &TovikPlane::TurnOffMagnetAnimation)
        .Add(kTurnOffDoubleStarsAnimation, &TovikPlane::TurnOffDoubleStarsAnimation)
        .Add("MoveCameraSlowly", &TovikPlane::MoveCameraSlowly)
        .Add("NewPlane", &TovikPlane::NewPlane)
        .Add("TakeDamage", &TovikPlane::TakeDamage);
}

// ----- set-up

void TovikPlane::Awake() {
    statics_.values.instance.Set(this);
    // Looked up once here because every trigger contact compares against both numbers.
    enemyPlaneLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyPlane);
    enemyBulletLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyBullet);

    // The shield and magnet are looked for under the first child, which also carries the plane's
    // Animation. Without that child all three stay unset and the code using them skips them.
    Transform* body = FirstChild(transform());
    if (body != nullptr) {
        if (Transform* found = body->Find(kShield)) shield = &found->gameObject();
        if (Transform* found = body->Find(kMagnet)) magnet = &found->gameObject();
    }
    // Has to come before ShowScore and the bar calls below, which write to the labels found here.
    FindDisplay();
    ShowScore();
    collectableNumber = DrawCollectableNumber(platform::Engine::Current().preferences().HasKey(kMaxStageKey));
    tovikHealthBar = GameObject::Find(kHealthBar);
    tovikArmorBar = GameObject::Find(kArmorBar);
    ShowStageLabel();

    // Only the presence of the upgrade record is tested here. The profile must be settled at this
    // point, since the lines below read armorLvl, health and armor to pick the bars and the
    // damaged look.
    if (platform::Engine::Current().preferences().HasKey(kUpgradeRecordKey)) {
        InitialisePlaneState();
    } else {
        SetNewGameProfile();
    }
    enemyLevelIndex = CalculateEnemyIndex();
    if (body != nullptr) tovikPlaneAnimation = body->gameObject().GetComponent<platform::Animation>();
    if (armorLvl > 0) SetArmorBar();
    GenerateCollectableList();
    if (armorLvl < 1) {
        if (GameObject* armorDisplay = GameObject::Find(kArmorDisplay)) armorDisplay->SetActive(false);
    }
    // Must precede SetHealthBar: that call applies a damaged look to the holder chosen here and
    // remembers it as shown, so with no holder yet the first look would be lost.
    ChooseDamagedHolder();
    SetHealthBar();
    // Fixed for the life of this plane from the stage current at set-up; mace hits later use this
    // number and not one carried by the mace.
    maceDamage = MaceDamage(LevelGenerator::currentStage);
}

void TovikPlane::Start() {
    // Guns, pools and the armor look follow the profile loaded above.
    if (PlaneManager* controller = PlaneManager::Instance()) controller->DetermineGunsAndArmorLevel();
}

void TovikPlane::FindDisplay() {
    healthText = ComponentOfFound<platform::Text>(kHealthText);
    armorText = ComponentOfFound<platform::Text>(kArmorText);
    scoreText = ComponentOfFound<platform::Text>(kScoreText);
    indicatorDoubleStars = ComponentOfFound<platform::Animator>(kIndicatorDoubleStars);
    indicatorMagnet = ComponentOfFound<platform::Animator>(kIndicatorMagnet);
    indicatorShield = ComponentOfFound<platform::Animator>(kIndicatorShield);
    dangerZone = ComponentOfFound<platform::Animator>(kDangerZone);
}

void TovikPlane::ShowStageLabel() {
    // The weapon screen's stage label: second child of the second child of
    // its first child.
    GameObject* screen = GameObject::Find(MenuManager::kSlowTimeScreen);
    Transform* node = screen != nullptr ? FirstChild(screen->transform()) : nullptr;
    // Step 0 goes from the screen's first child to that child's second child, and step 1 to the
    // second child of that. A node with fewer than two children ends the walk with null and the
    // label stays as it was.
    for (int step = 0; step < 2 && node != nullptr; ++step) {
        node = node->childCount() > 1 ? &node->GetChild(1) : nullptr;
    }
    if (node == nullptr) return;
    if (auto* label = node->gameObject().GetComponent<platform::Text>()) {
        label->text = kStageLabelPrefix + std::to_string(LevelGenerator::currentStage);
    }
}

// The armor level picks which set of damage looks this plane uses. It is read once during set-up,
// so a level changed afterwards does not switch the holder.
void TovikPlane::ChooseDamagedHolder() {
    const char* name = kDamagedPlaneHolders[static_cast<std::size_t>(DamagedHolderIndex(armorLvl))];
    damagedPlaneHolder = FindBelow(transform(), name);
}

// ----- bars and looks

void TovikPlane::ShowScore() {
    if (platform::Text* text = scoreText.Get()) text->text = ScoreLabel(score);
}

// Redraws everything that depends on health, so it has to run after health is written. The warning
// animation and the damaged look change only when their state does, while the bar and the number
// are written on every call.
void TovikPlane::SetHealthBar() {
    const float ratio = FillRatio(health, healthStart);
    healthFillRate = ratio;

    if (ratio <= kDangerRatio && !dangerZoneBlinking) {
        PlayState(dangerZone, kDangerZoneBlink);
        dangerZoneBlinking = true;
    } else if (ratio > kDangerRatio && dangerZoneBlinking) {
        PlayState(dangerZone, kDangerZoneDefault);
        dangerZoneBlinking = false;
    }
    // Tested separately from the branches above because one hit can go from healthy straight to 0.
    // In that case the first branch starts the blinking and sets the flag, and this one stops it
    // within the same call.
    if (ratio <= 0.0f && dangerZoneBlinking) {
        if (platform::Animator* zone = dangerZone.Get()) zone->SetTrigger(kDangerZoneStop);
        dangerZoneBlinking = false;
    }

    // No value means this ratio asks for no change of look. lastDamagedState starts at -1, so the
    // first look chosen after set-up is applied.
    if (const std::optional<int> look = DamagedLookFor(ratio); look && *look != lastDamagedState) {
        ApplyDamagedLook(*look);
        lastDamagedState = *look;
    }

    SetFill(tovikHealthBar, ratio);
    SetText(healthText, health);
}

void TovikPlane::SetArmorBar() {
    armorFillRate = FillRatio(armor, armorStart);
    SetFill(tovikArmorBar, armorFillRate);
    SetText(armorText, armor);
}

void TovikPlane::ApplyDamagedLook(int look) {
    GameObject* holder = damagedPlaneHolder.Get();
    if (holder == nullptr) return;
    const int count = holder->transform().childCount();
    for (int i = 0; i < count; ++i) {
        // No value leaves that child as it is; only children the look has a say over are switched
        // on or off.
        if (const std::optional<bool> shown = DamagedLookShowsChild(look, i)) {
            holder->transform().GetChild(i).gameObject().SetActive(*shown);
        }
    }
}

void TovikPlane::AddHealth(int healthToAdd) {
    // The cap comes from the balance table at the current level and not from healthStart, so the
    // level in force at the moment of the repair decides it.
    health = AddCapped(health, healthToAdd, balance::AtLevel(balance::healthValues, healthLvl));
    SetHealthBar();
}

void TovikPlane::AddArmor(int armorToAdd) {
    armor = AddCapped(armor, armorToAdd, balance::AtLevel(balance::armorValues, armorLvl));
    SetArmorBar();
}

void TovikPlane::AddHealthPercent(int percent) {
    // The percentage is of the level's full value and not of what is left. With a full value of
    // 200, 25 percent asks for 50 whether the plane has 10 health or 190, and the cap in AddHealth
    // trims the second case to 200.
    AddHealth(PercentOf(percent, balance::AtLevel(balance::healthValues, healthLvl)));
}

void TovikPlane::AddArmorPercent(int percent) { AddArmor(PercentOf(percent, balance::AtLevel(balance::armorValues, armorLvl))); }

// ----- hits

void TovikPlane::TakeDamage(int damage) {
    // The shield is not looked at here: callers test shieldActive first, and a new source of
    // damage has to do the same. Ignoring hits on a downed plane keeps a second projectile from
    // running DestroyPlane again and counting another destruction.
    if (invincible || isDown()) return;
    // Taken before the hit is resolved, because armor may be 0 afterwards and the armor bar must
    // still be redrawn to show that.
    const bool armored = armor > 0;
    const HitResult hit = ResolveHit(health, armor, damage);
    if (armored) {
        SoundManager::Call(&SoundManager::Play_PlayerHit);
        armor = hit.armor;
        // Health is stored before DestroyPlane runs, since DestroyPlane redraws the health bar
        // from it.
        health = hit.health;
        if (hit.destroyed) DestroyPlane();
        SetHealthBar();
        SetArmorBar();
        StartHitFlash();
    } else if (!hit.destroyed) {
        SoundManager::Call(&SoundManager::Play_PlayerHit);
        StartHitFlash();
        health = hit.health;
        SetHealthBar();
    } else {
        health = 0;
        DestroyPlane();
    }
}

// The shield test sits here and not in the caller, so whoever reports a ram may call this without
// checking.
void TovikPlane::RammedBy(int enemyHealth) {
    if (shieldActive) return;
    TakeDamage(RamDamage(enemyHealth));
}

// Expects health to be 0 already. It hides the damage looks, ends laser damage, stops weapon and
// scrolling, and last decides between the offer to continue and the end of the run.
void TovikPlane::DestroyPlane() {
    if (GameObject* holder = damagedPlaneHolder.Get()) holder->SetActive(false);
    EndContinuousDamage();
    SoundManager::Call(&SoundManager::Play_TovikPlaneExplode);
    if (platform::Animation* animation = tovikPlaneAnimation.Get()) animation->Play(kDeathClip);
    PlaneManager* controller = PlaneManager::Instance();
    // Both run on the plane, which outlives the weapon it switches off.
    if (controller != nullptr) StartRoutine(controller->TurnOffWeapon(0.0f));
    StartRoutine(MoveCameraSlowly(0.0f));
    if (controller != nullptr) controller->DisablePlayer();
    SetHealthBar();
    // Counts destructions of this plane, not of enemies. Holding at the top of int keeps the count
    // from wrapping to a negative number, which would open the keep-playing offer again.
    numberOfKills = SaturatingAdd(numberOfKills, 1);
    // The comparison is strict: with 1 allowed, the first destruction gives 1 > 1, false, and
    // shows the offer; the second gives 2 > 1 and ends the run.
    if (numberOfKills > allowedKeepPlayingNumber) {
        ShowGameOverScreen();
    } else {
        ShowKeepPlayingScreen();
    }
}

void TovikPlane::StartHitFlash() {
    // A new hit restarts the flash, so an earlier one cannot cut it short.
    StopRoutine(hitFlash_);
    hitFlash_ = StartRoutine(HitFlash());
}

// Without planeHit or its renderer there is no flash and the routine ends at once. When a flash is
// stopped midway its renderer stays on, and the flash that replaces it is the one that turns it
// off.
platform::Routine TovikPlane::HitFlash() {
    GameObject* look = planeHit.Get();
    auto* renderer = look != nullptr ? look->GetComponent<platform::Renderer>() : nullptr;
    if (renderer == nullptr) co_return;
    renderer->SetEnabled(true);
    co_await platform::Seconds{kHitFlashTime};
    // Fetched again rather than kept across the wait, because the object may be gone by the time
    // the routine resumes.
    if (GameObject* still = planeHit.Get()) {
        if (auto* flash = still->GetComponent<platform::Renderer>()) flash->SetEnabled(false);
    }
}

void TovikPlane::NewPlane() {
    // The keep-playing offer can pay twice (stars, then a late video); the
    // plane flies in once.
    if (!isDown()) return;
    if (GameObject* holder = damagedPlaneHolder.Get()) holder->SetActive(true);
    // A death clip still running would hide what the fly-in shows.
    if (platform::Animation* animation = tovikPlaneAnimation.Get()) animation->Stop(kDeathClip);
    // From here on isDown() is false, which is what makes a second call return early. Only health
    // is refilled; armor stays at what the fatal hit left.
    health = healthStart;
    SetHealthBar();
    ShowInRunDisplay();
    if (PlaneManager* controller = PlaneManager::Instance()) controller->EnablePlayer();
    StartRoutine(MoveCameraSlowly(kScrollAfterComeback));
}

platform::Routine TovikPlane::MoveCameraSlowly(float time) {
    // The rig runs the easing, so a later one, started from anywhere, stops
    // this one by its handle.
    GameManager* rig = GameManager::Instance();
    if (rig == nullptr) co_return;
    // The target is 0 when the plane is destroyed, which brings the scroll to rest, and
    // kScrollAfterComeback when it returns. Waiting on the easing makes this routine last as long
    // as it does.
    co_await rig->EaseSpeedTo(time);
}

void TovikPlane::ShowKeepPlayingScreen() {
    // By name to the canvas, to whatever answers the offer there (the in-run pop-ups).
    if (GameObject* popUps = GameObject::Find(PopUpHandler::kCanvas)) {
        popUps->SendMessage(PopUpHandler::kShowKeepPlayingScreen);
    }
}

void TovikPlane::ShowGameOverScreen() {
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ShowGameOverScreen();
}

void TovikPlane::ShowInRunDisplay() {
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ShowMenu();
}

// ----- contacts

void TovikPlane::OnTriggerEnter2D(Collider2D& other) {
    GameObject& object = other.gameObject();
    if (object.layer == enemyPlaneLayer_) {
        HitByEnemyPlane(other);
    } else if (object.layer == enemyBulletLayer_) {
        HitByEnemyBullet(other);
    } else {
        PickUp(other);
    }
}

// Reported for whatever collider leaves, not just lasers, so laserHits_ is also asked about
// objects it never started a contact for.
void TovikPlane::OnTriggerExit2D(Collider2D& other) { laserHits_.Leave(*this, other); }

void TovikPlane::HitByEnemyPlane(Collider2D& other) {
    // A meteor deals a fixed amount and is not damaged itself, so it leaves before the Enemy
    // lookup.
    if (other.gameObject().CompareTag(kTags.meteor)) {
        if (!shieldActive) TakeDamage(kMeteorDamage);
        return;
    }
    auto* enemy = other.gameObject().GetComponent<Enemy>();
    if (enemy == nullptr) return;
    // The plane's damage is worked out from the rammer's remaining health, so this must come
    // before the enemy is damaged on the next line.
    RammedBy(enemy->health);
    // Shield or not, the rammer does not survive the ram.
    enemy->TakeDamage(kShieldDamage);
}

int TovikPlane::CarriedDamage(const GameObject& object) {
    const auto* carried = object.GetComponent<EnemyDamage>();
    return carried != nullptr ? carried->damage : 0;
}

void TovikPlane::HitByEnemyBullet(Collider2D& other) {
    GameObject& object = other.gameObject();
    // The side effects on the projectile happen whether or not the shield is
    // up; only the damage is held off.
    auto hurt = [this](int damage) {
        if (!shieldActive) TakeDamage(damage);
    };

    if (object.CompareTag(kTags.laser)) {
        // A laser hurts for as long as it touches, so the contact is registered rather than
        // hurting once. OnTriggerExit2D gives the matching end, and DestroyPlane ends all such
        // contacts at once.
        if (!shieldActive) laserHits_.Touch(*this, platform::Ref<GameObject>(object), other, CarriedDamage(object));
    } else if (object.CompareTag(kTags.mace)) {
        hurt(maceDamage);
    } else if (object.CompareTag(kTags.mineExplosion)) {
        // Turning the collider off first lets one explosion hurt the plane only once, even if the
        // two would touch again.
        other.SetEnabled(false);
        hurt(kMineExplosionDamage);
    } else if (object.CompareTag(kTags.longBullet)) {
        // Read before the object is destroyed or its rocket set off, so the amount does not depend
        // on what happens to the projectile in between.
        const int damage = CarriedDamage(object);
        // A rocket is told from other long bullets by its name. Its collider sits on a child,
        // while the animation and the steering are on the parent, so the parent plays the death
        // clip instead of the child being destroyed.
        if (NameContains(object, EnemyDamage::kRocketMark)) {
            if (Transform* parent = object.transform().parent()) {
                GameObject& rocket = parent->gameObject();
                if (auto* animation = rocket.GetComponent<platform::Animation>()) animation->Play(Homming::kDeathClip);
                // It stops steering at the plane, and its own countdown is off.
                if (auto* homing = rocket.GetComponent<Homming>()) {
                    homing->SetEnabled(false);
                    homing->AvoidAutoDestruction();
                }
            }
            SoundManager::Call(&SoundManager::Play_EnemyPlaneExplode);
        } else {
            platform::Destroy(object);
        }
        hurt(damage);
    } else if (object.CompareTag(kTags.blades)) {
        hurt(CarriedDamage(object));
        // The blades stay in the scene but can no longer touch the plane, so one set hurts it
        // once.
        other.SetEnabled(false);
    } else {
        const int damage = CarriedDamage(object);
        // Projectiles with none of the tags above are reset by message rather than destroyed.
        // Their damage is read beforehand so that the reset cannot affect it.
        object.SendMessage(EnemyBullet::kResetBullet);
        hurt(damage);
    }
}

// ----- pick-ups

void TovikPlane::PickUp(Collider2D& other) {
    if (other.gameObject().CompareTag(kTags.star)) {
        PickUpStar(other);
        return;
    }
    // An id of 0 means the name is not that of a power-up, and the contact is ignored.
    if (const int powerUp = PowerUpFromName(other.gameObject().name); powerUp != 0) PickUpPowerUp(other, powerUp);
}

void TovikPlane::PickUpStar(Collider2D& other) {
    GameObject& star = other.gameObject();
    SoundManager::Call(&SoundManager::Play_CollectStar);
    if (auto* pull = star.GetComponent<StarDestroyer>()) pull->dragging = false;
    const StarPayout payout = StarPayoutFor(doubleStarsActive);
    AddStars(payout.stars);
    AddScore(payout.score);
    // A star pays once: with its collider off it cannot enter the plane again while the collect
    // clip plays.
    other.SetEnabled(false);
    // The star's parent carries the collect animation and the parent's parent is what gets
    // removed. A star without a parent still pays, but no clip is played and nothing is destroyed.
    Transform* holder = star.transform().parent();
    if (holder == nullptr) return;
    if (auto* animation = holder->gameObject().GetComponent<platform::Animation>()) animation->Play(kStarCollectClip);
    if (Transform* root = holder->parent()) platform::Destroy(root->gameObject(), kStarRemoveDelay);
}

void TovikPlane::PickUpPowerUp(Collider2D& other, int powerUp) {
    GameObject& object = other.gameObject();
    SoundManager::Call(&SoundManager::Play_CollectPowerUp);
    other.SetEnabled(false);
    if (Transform* look = FirstChild(object.transform())) {
        if (auto* animation = look->gameObject().GetComponent<platform::Animation>()) {
            animation->Play(kPowerUpCollectClip);
        }
    }
    // Removal is delayed so that the collect clip can be seen. The effect below works from the id
    // passed in and does not need the object.
    platform::Destroy(object, kPowerUpRemoveDelay);

    switch (powerUp) {
        case kPowerUpShield: StartTimedPowerUp(Timed::Shield); break;
        case kPowerUpMagnet: StartTimedPowerUp(Timed::Magnet); break;
        case kPowerUpDoubleStars: StartTimedPowerUp(Timed::DoubleStars); break;
        case kPowerUpHealth: AddHealthPercent(kPowerUpRepairPercent); break;
        case kPowerUpArmor: AddArmorPercent(kPowerUpRepairPercent); break;
        default: break;
    }
}

// ----- timed power-ups

bool& TovikPlane::TimedFlag(Timed which) {
    // There is no default label, so a new Timed value would end up as double stars here and would
    // get no scheduled end in StartTimedPowerUp. Extend each switch over Timed together.
    switch (which) {
        case Timed::Shield: return shieldActive;
        case Timed::Magnet: return magnetActive;
        case Timed::DoubleStars: break;
    }
    return doubleStarsActive;
}

platform::Animator* TovikPlane::TimedIndicator(Timed which) const {
    switch (which) {
        case Timed::Shield: return indicatorShield.Get();
        case Timed::Magnet: return indicatorMagnet.Get();
        case Timed::DoubleStars: break;
    }
    return indicatorDoubleStars.Get();
}

GameObject* TovikPlane::TimedObject(Timed which) const {
    switch (which) {
        case Timed::Shield: return shield.Get();
        case Timed::Magnet: return magnet.Get();
        case Timed::DoubleStars: break;
    }
    return nullptr;  // double stars show only their indicator
}

// The effect holds from this call on, while the arrival animation is still playing, because
// contacts read the flag directly.
void TovikPlane::StartTimedPowerUp(Timed which) {
    TimedFlag(which) = true;
    if (GameObject* shown = TimedObject(which)) shown->SetActive(true);
    if (platform::Animator* indicator = TimedIndicator(which)) indicator->Play(kIndicatorArrival);
    // A second pick-up while one runs schedules a second end; the first end
    // still ends the power-up.
    switch (which) {
        case Timed::Shield:
            // The end begins early to leave room for the departing animation. If the duration were
            // 10 seconds, the early end 1 and the departure 1, the flag would drop at 10 - 1 + 1 =
            // 10 seconds.
            Invoke(kTurnOffShieldAnimation, shieldDuration - kTimedPowerUpEarlyEnd);
            break;
        case Timed::Magnet:
            Invoke(kTurnOffMagnetAnimation, magnetDuration - kTimedPowerUpEarlyEnd);
            break;
        case Timed::DoubleStars:
            Invoke(kTurnOffDoubleStarsAnimation, doubleStarsDuration - kTimedPowerUpEarlyEnd);
            break;
    }
}

// Only the indicator changes at once. The flag and the shown object stay on until the departure
// time has passed, so the shield still holds off damage meanwhile.
void TovikPlane::EndTimedPowerUp(Timed which) {
    if (platform::Animator* indicator = TimedIndicator(which)) indicator->Play(kIndicatorDeparting);
    StartRoutine(ClearTimedPowerUp(which));
}

platform::Routine TovikPlane::ClearTimedPowerUp(Timed which) {
    co_await platform::Seconds{kTimedPowerUpDeparture};
    // The flag and the object are cleared together, so what the player sees matches what contacts
    // do. Double stars have no object and only lose the flag.
    TimedFlag(which) = false;
    if (GameObject* shown = TimedObject(which)) shown->SetActive(false);
}

void TovikPlane::TurnOffShieldAnimation() { EndTimedPowerUp(Timed::Shield); }
void TovikPlane::TurnOffMagnetAnimation() { EndTimedPowerUp(Timed::Magnet); }
void TovikPlane::TurnOffDoubleStarsAnimation() { EndTimedPowerUp(Timed::DoubleStars); }

}  // namespace gw
