/*
 * Runs a boss from set-up to the stage change as one coroutine that waits on flags: the signal
 * methods mostly just raise a flag or stamp a time, and the routine acts on it. Start fills the
 * pool and the wave counts first; AdjustSpeed then launches BossLife, which arrives, starts
 * OpenTheWaves beside itself and waits for the main gun to fall. Hits come in through HitPart and
 * deaths through PartDestroyed, whose countdown of the open wave releases the next one.
 * DestroyBoss ends the fight, and the remaining steps are timed from that moment. Manager objects
 * are looked up at each use, and a step goes without one that is absent.
 */
#pragma once

// The definitions of BossController<Family>. Only the three family classes'
// files include this, each instantiating the template for its descriptor.

#include <string>

#include "bosses/BossController.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animation.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

// Self is the family's own class, so its table can hold these base-class methods. HitPart and
// PartDestroyed are not entered: they take arguments and return results, and the parts call them
// directly.
template <class Family>
template <class Self>
void BossController<Family>::AddMethods(platform::MethodTable<Self>& table) {
    using Boss = BossController<Family>;
    table.Add(LevelGenerator::kGetAvailableTerrainType, &Boss::GetAvailableTerrainType)
        .Add(LevelGenerator::kAdjustSpeed, &Boss::AdjustSpeed)
        .Add(LevelGenerator::kSetCameraOffsetY, &Boss::SetCameraOffsetY)
        .Add(BossNames::kFireAway, &Boss::FireAway)
        .Add(BossNames::kEnableSecondWave, &Boss::EnableSecondWave)
        .Add(BossNames::kEnableThirdWave, &Boss::EnableThirdWave)
        .Add(BossNames::kSetHealthBar, &Boss::SetHealthBar)
        .Add(BossNames::kTurnOffDamageSprite, &Boss::TurnOffDamageSprite)
        .Add(BossNames::kDestroyBoss, &Boss::DestroyBoss);
}

// ---------------------------------------------------------------- set-up

template <class Family>
void BossController<Family>::Start() {
    const int stage = LevelGenerator::currentStage;
    const int gunLevel = TovikPlane::mainGunLvl;

    // 1. From stage 10 on, one of the colours; an empty list tints nothing.
    if (stage > kLastStageOfFlatBonus && !bossColors.empty()) {
        // The emptiness test above has to come first, since an empty list has no index to pick.
        const int pick = platform::Random::Range(0, static_cast<int>(bossColors.size()));
        Tint(bossColors[static_cast<std::size_t>(pick)]);
    }

    // 2 and 3. The stage bonus on every kind the template carries, then the pool.
    const int partBonus = PartBonus(stage, gunLevel, factorX, factorY);
    // Third-wave kinds take this bonus instead of partBonus; the family check allows exactly one
    // such kind, the main gun.
    const int gunBonus = MainGunBonus(stage, gunLevel, factorX, factorY);
    int pool = 0;
    for (const auto& kind : Family::kParts) {
        int& kindHealth = this->*kind.health;
        // A kind at 0 is one this template does not carry: it gets no bonus and adds nothing to
        // the pool. The bonus goes on the kind's health before the count multiplies it, so a
        // doubled kind of 50 with a bonus of 10 becomes 60 and puts 120 in the pool.
        if (kindHealth != 0) kindHealth += kind.wave == BossWave::Third ? gunBonus : partBonus;
        pool += kindHealth * static_cast<int>(kind.count);
    }
    // 4.
    health = healthStart = pool;

    // 5.
    camera = platform::Camera::main();
    healthBar = platform::GameObject::Find(BossNames::kHealthBarObject);
    // A missing bar costs only the display; SetHealthBar checks for it and the pool works the
    // same.
    if (!healthBar) {
        platform::Log::Warning(gameObject().name + ": no \"" + BossNames::kHealthBarObject + "\" to show the pool");
    }

    // 6. The grade's waves; a grade outside 1..3 is the nearest one.
    const int grade = BossGrade(bossLevel);
    if (grade != bossLevel) {
        platform::Log::Warning(gameObject().name + ": boss level " + std::to_string(bossLevel) + " taken as " +
                               std::to_string(grade));
        // The corrected grade is written back so the field agrees with the sizes and wing counts
        // taken from it below.
        bossLevel = grade;
    }
    // Grades count from 1 and the tables from 0, so grade 3 reads entry 2.
    const WaveSizes& sizes = Family::kWaves[static_cast<std::size_t>(grade - 1)];
    turretsFirstWave = sizes.first;
    turretsSecondWave = sizes.second;
    turretsThirdWave = sizes.third;
    // A provisional count: OpenWave replaces it with the number of parts it could really open, and
    // until then PartDestroyed counts nothing because no wave is open.
    currentWave = turretsFirstWave;
    leftWingCount = rightWingCount = Family::kWingsPerSide[static_cast<std::size_t>(grade - 1)];

    // 7. The bar shows full.
    SetHealthBar();
    setUp_ = true;
}

template <class Family>
const std::vector<platform::Ref<platform::GameObject>>& BossController<Family>::GradeList() const {
    // The grade is brought into range here as well, so the list is right even before Start has
    // corrected bossLevel.
    switch (BossGrade(bossLevel)) {
        case 1: return TurretsLevel1;
        case 2: return TurretsLevel2;
        default: break;
    }
    return TurretsLevel3;
}

template <class Family>
void BossController<Family>::Tint(platform::Color color) {
    // Missing sprites are counted and reported in one warning at the end; one that is absent does
    // not keep the others from being coloured.
    int missing = 0;
    for (const TintPath& path : Family::kTint) {
        const std::string full = std::string(path.holder) + "/" + std::string(path.sprite);
        platform::Transform* found = transform().Find(full);
        auto* sprite = found != nullptr ? found->gameObject().GetComponent<platform::SpriteRenderer>() : nullptr;
        if (sprite == nullptr) {
            ++missing;
            continue;
        }
        sprite->color = color;
    }
    if (missing > 0) {
        platform::Log::Warning(gameObject().name + ": " + std::to_string(missing) + " sprites to tint are missing");
    }
}

// ---------------------------------------------------------------- the hand-shake

template <class Family>
void BossController<Family>::GetAvailableTerrainType() {
    // The answer goes into a field of the stage flow because this is called by name and returns
    // nothing.
    if (LevelGenerator* builder = LevelGenerator::Instance()) {
        builder->currentBossAvailableTerrainType = availableTerrainType;
    }
}

template <class Family>
void BossController<Family>::AdjustSpeed() {
    // A second BossLife would share the same flags and play the arrival and the destruction twice.
    if (lifeStarted_) {
        platform::Log::Info(gameObject().name + ": already arriving; \"AdjustSpeed\" ignored");
        return;
    }
    lifeStarted_ = true;
    StartRoutine(BossLife());
}

template <class Family>
void BossController<Family>::SetCameraOffsetY() {
    LevelGenerator* builder = LevelGenerator::Instance();
    if (builder == nullptr) return;
    // From here on Update moves the boss. Without a stage flow there is no offset to ride at, so
    // the boss is left where it is.
    bossCanMove = true;
    cameraOffsetY = builder->currentBossCameraOffsetY;
}

template <class Family>
void BossController<Family>::Update() {
    if (!bossCanMove) return;
    const platform::Camera* view = camera.Get();
    if (view == nullptr) return;
    // Only y follows the camera: with the camera at y 12 and an offset of 6 the boss stands at 18,
    // while x and z stay as they were.
    const platform::Vector3 at = transform().position();
    transform().SetPosition({at.x, view->transform().position().y + static_cast<float>(cameraOffsetY), at.z});
}

// ---------------------------------------------------------------- the life

// The boss's life, from "AdjustSpeed" to the stage change.
template <class Family>
platform::Routine BossController<Family>::BossLife() {
    // Arrival: the scroll eases to the boss's speed, then the boss takes its
    // place above the camera, plays its arrival and gives the player back
    // the controls.
    co_await platform::Seconds{Phase(BossPhase::Arrival)};
    // The easing is awaited, so the boss takes its place only once the scroll has its fighting
    // speed; a scroll already at that speed skips the wait.
    if (GameManager* rig = GameManager::Instance(); rig != nullptr && rig->speed != bgMovingSpeed) {
        co_await rig->EaseSpeedTo(bgMovingSpeed);
    }
    TakePlace();
    PlayArrival();
    LevelGenerator::GiveControlBack();
    // FireAway is refused until this is set. Nothing is awaited between PlayArrival and this line,
    // so a clip event on a later frame finds the boss arrived.
    arrived_ = true;

    // The fight: the three waves, until the main gun falls.
    const platform::RoutineHandle waves = StartRoutine(OpenTheWaves());
    co_await platform::Until{[this] { return destroyed_; }};
    // The main gun can fall while the other routine is still waiting; stopping it keeps a further
    // wave from opening on a boss that is going down.
    StopRoutine(waves);

    // Destruction, every step counted from DestroyBoss.
    GoDown();
    // Each wait runs to a fixed time after DestroyBoss and is not added to the one before. A
    // sinking boss with steps at 7, 11, 11.5 and 12.5 seconds therefore waits about 7, 4, 0.5 and
    // 1 second in turn, and a late frame does not push back the rest.
    co_await SinceDestroyed(BossPhase::ExplosionFades);
    StopBossExplosion();
    co_await SinceDestroyed(BossPhase::WarpZone);
    BossDestroyed();
    co_await SinceDestroyed(BossPhase::StageClear);
    ResetCameraPosition();
    co_await SinceDestroyed(BossPhase::HandBack);
    // This has to stay last, as it destroys the object whose life this routine runs.
    StartLoadNewStage();
}

template <class Family>
platform::Routine BossController<Family>::OpenTheWaves() {
    // A wave whose parts are all missing counts as cleared at once, so the
    // fight can always go on to its end.
    co_await platform::Until{[this] { return fireAway_; }};
    // The shared phase table gives this wave 0 seconds, so it opens in the same step that sees the
    // flag, without a further wait.
    if (Phase(BossPhase::FirstWave) > 0.0f) co_await platform::Seconds{Phase(BossPhase::FirstWave)};
    // With no part opened no death can ever report the wave cleared, so the flag is raised here
    // directly.
    if (OpenWave(BossWave::First) == 0) secondWaveDue_ = true;

    co_await platform::Until{[this] { return secondWaveDue_; }};
    co_await platform::Seconds{Phase(BossPhase::SecondWave)};
    if (OpenWave(BossWave::Second) == 0) thirdWaveDue_ = true;

    co_await platform::Until{[this] { return thirdWaveDue_; }};
    co_await platform::Seconds{Phase(BossPhase::ThirdWave)};
    if (OpenWave(BossWave::Third) == 0) {
        // Nothing is left to end the fight: the boss ends it itself.
        platform::Log::Warning(gameObject().name + ": no main gun to open; the boss goes down");
        // DestroyBoss only sets a flag and a time, so it can be called from within this routine;
        // BossLife picks it up and carries out the destruction.
        DestroyBoss();
    }
}

template <class Family>
int BossController<Family>::OpenWave(BossWave wave) {
    const std::vector<platform::Ref<platform::GameObject>>& list = GradeList();
    const WaveSizes sizes{turretsFirstWave, turretsSecondWave, turretsThirdWave};
    // The list is in wave order, so each wave is a slice of it: with sizes 4, 2 and 1 the second
    // wave is entries 4 and 5.
    const WaveRange range = WaveIndices(sizes, wave);
    int opened = 0;
    for (int index = range.begin; index < range.end; ++index) {
        // A list shorter than the wave sizes gives null here and is handled like an empty entry,
        // never read past its end.
        platform::GameObject* part =
            index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
        auto* collider = part != nullptr ? part->GetComponent<platform::Collider2D>() : nullptr;
        if (collider == nullptr || !part->activeInHierarchy()) {
            // It could never be hit, so the wave must not wait for it.
            platform::Log::Warning(gameObject().name + ": part " + std::to_string(index) +
                                   " of the grade's list is missing or cannot be hit; skipped");
            continue;
        }
        // The collider is what makes a part hittable, so enabling it opens the part. The message
        // then reaches the part's own FireAway, not the boss's method of the same name.
        collider->SetEnabled(true);
        part->SendMessage(BossNames::kFireAway);
        ++opened;
    }
    openWave_ = static_cast<std::uint8_t>(wave);
    // The wave waits for the parts opened, not for the size in the table: of 4 parts with one
    // missing, the third death clears it.
    currentWave = opened;
    return opened;
}

// ---------------------------------------------------------------- arrival steps

template <class Family>
void BossController<Family>::TakePlace() {
    // The stage flow answers the message by calling back into this boss, SetCameraOffsetY
    // included, so the ride is set before the arrival clip starts.
    LevelGenerator* builder = LevelGenerator::Instance();
    if (builder == nullptr) {
        platform::Log::Warning(gameObject().name + ": no stage flow to place the boss");
        return;
    }
    // The stage flow places the boss and tells it to ride before this returns.
    builder->gameObject().SendMessage(LevelGenerator::kPositionBoss);
}

template <class Family>
void BossController<Family>::PlayArrival() {
    if (platform::Animation* clips = AnimatedChild()) {
        clips->Play();
        // The movement clip is queued behind the arrival clip, so it takes over when that one
        // ends.
        clips->PlayQueued(Family::kMovementClip);
    }
    if (Family::kArrivalSound != nullptr) SoundManager::Call(Family::kArrivalSound);
}

template <class Family>
platform::Animation* BossController<Family>::AnimatedChild() const {
    // The clips sit on the first child, not on the boss object, so the order of the children
    // matters. Callers must expect null when there is no child or it has no Animation.
    if (transform().childCount() == 0) return nullptr;
    return transform().GetChild(0).gameObject().GetComponent<platform::Animation>();
}

// ---------------------------------------------------------------- signals

template <class Family>
void BossController<Family>::FireAway() {
    if (!arrived_ || fireAway_) {
        platform::Log::Info(gameObject().name + ": \"FireAway\" before the arrival or again; ignored");
        return;
    }
    // Opens nothing itself; OpenTheWaves is waiting on this flag.
    fireAway_ = true;
}

template <class Family>
void BossController<Family>::EnableSecondWave() {
    WaveCleared(BossWave::First, secondWaveDue_);
}

template <class Family>
void BossController<Family>::EnableThirdWave() {
    WaveCleared(BossWave::Second, thirdWaveDue_);
}

// One check serves both signals, with the flag to raise passed by reference. PartDestroyed raises
// them at the last death, but they can also be called by name, and a call too early or for another
// wave must change nothing.
template <class Family>
void BossController<Family>::WaveCleared(BossWave wave, bool& nextWaveDue) {
    // Only the open wave, once all of it has fallen.
    if (openWave_ != static_cast<std::uint8_t>(wave) || currentWave > 0) return;
    nextWaveDue = true;
}

template <class Family>
void BossController<Family>::DestroyBoss() {
    if (!arrived_ || destroyed_) {
        platform::Log::Info(gameObject().name + ": DestroyBoss outside the fight or again; ignored");
        return;
    }
    destroyed_ = true;
    // SinceDestroyed measures every later step from this time, so the guard above also keeps a
    // repeated call from restarting the timeline.
    destroyedAt_ = platform::Time::time();
}

// ---------------------------------------------------------------- the pool

template <class Family>
void BossController<Family>::SetHealthBar() {
    // The fill is worked out afresh from the whole pool, so this can be called at any time and
    // repeated without drift.
    healthFillRate = HealthFill(health, healthStart);
    platform::GameObject* bar = healthBar.Get();
    if (auto* image = bar != nullptr ? bar->GetComponent<platform::Image>() : nullptr) {
        image->SetFillAmount(healthFillRate);
    }
}

template <class Family>
platform::Routine BossController<Family>::TurnOffDamageSprite() {
    co_await platform::Seconds{BossNames::kDamageSpriteTime};
    // The sprite is looked up after the wait, and only its renderer is switched off; the object
    // stays active.
    platform::Transform* lit = transform().Find(BossNames::kDamageSprite);
    if (auto* renderer = lit != nullptr ? lit->gameObject().GetComponent<platform::Renderer>() : nullptr) {
        renderer->SetEnabled(false);
    }
}

template <class Family>
bool BossController<Family>::HitPart(int& partHealth, int damage) {
    // A part with 3 left that takes 10 costs the pool only 3, say from 500 to 497, which keeps the
    // pool equal to what the standing parts still have. The part's own field is updated through
    // the reference.
    const PartHit hit = ApplyPartHit(partHealth, health, damage);
    partHealth = hit.partHealth;
    health = hit.pool;
    SetHealthBar();
    // A kill is only reported here; the wave and wing counts change when the part calls
    // PartDestroyed.
    return hit.killed;
}

template <class Family>
bool BossController<Family>::PartDestroyed(BossWave wave, WingSide side) {
    if (wave == BossWave::Third || openWave_ != static_cast<std::uint8_t>(wave)) {
        // The main gun ends the boss instead; a part of a closed wave was
        // never hittable, and counting it would open the next wave early.
        return false;
    }
    bool wingEmptied = false;
    if (side != WingSide::None) {
        // The wing count runs across the first two waves: with 2 on a side, one falling in each
        // wave, the first death leaves 1 and returns false, the second leaves 0 and returns true.
        int& wing = side == WingSide::Left ? leftWingCount : rightWingCount;
        --wing;
        wingEmptied = wing == 0;
    }
    // The count is lowered before the signal, because WaveCleared refuses while it is above 0.
    --currentWave;
    if (currentWave == 0) {
        if (wave == BossWave::First) {
            EnableSecondWave();
        } else {
            EnableThirdWave();
        }
    }
    return wingEmptied;
}

// ---------------------------------------------------------------- destruction steps

template <class Family>
void BossController<Family>::GoDown() {
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->BossGoingDown(Family::kQuitPopupOnDeath);
    SoundManager::Call(Family::kMovementSoundStop);
    SoundManager::Call(&SoundManager::Stop_BossMusic);
    SoundManager::Call(&SoundManager::Play_BossExplosion);
    // Chosen at compile time by the family. The death-clip branch leaves bossCanMove on, so that
    // boss keeps its height above the camera while the clip plays.
    if constexpr (Family::kDeathLook == DeathLook::DeathClip) {
        if (platform::Animation* clips = AnimatedChild()) clips->Play(BossNames::kDeathClip);
    } else {
        const platform::Vector3 at = transform().position();
        transform().SetPosition({at.x, at.y, at.z + BossNames::kSinkDepth});
        // With the ride off, Update no longer lifts the boss and the scrolling view leaves it
        // behind.
        bossCanMove = false;
        if (platform::Animation* clips = AnimatedChild()) clips->Stop();
        // Not awaited, so the scroll eases while the destruction's timeline runs on.
        if (GameManager* rig = GameManager::Instance()) rig->EaseSpeedTo(BossNames::kSunkScrollSpeed);
    }
    if (PlaneManager* plane = PlaneManager::Instance()) plane->EndSlowTimeForThisStage();
}

template <class Family>
void BossController<Family>::StopBossExplosion() {
    SoundManager::Call(&SoundManager::Stop_BossExplosion);
}

template <class Family>
void BossController<Family>::BossDestroyed() {
    LevelGenerator* builder = LevelGenerator::Instance();
    platform::GameObject* warpZone = builder != nullptr ? builder->warpZonePrefab.Get() : nullptr;
    platform::Camera* view = camera.Get();
    if (warpZone != nullptr && view != nullptr) {
        // As a child of the camera the warp zone moves with the view, which is why its place is
        // set in local coordinates.
        platform::GameObject& opened = platform::Instantiate(*warpZone, &view->transform());
        opened.transform().SetLocalPosition(BossNames::kWarpZonePlace);
    } else {
        platform::Log::Warning(gameObject().name + ": no warp zone or no camera to open it in front of");
    }
    // Boss time ends even if no warp zone could be opened, so the stage does not stay in it.
    if (GameManager* rig = GameManager::Instance()) rig->EndBossTime();
}

template <class Family>
void BossController<Family>::ResetCameraPosition() {
    platform::Camera* view = camera.Get();
    platform::Transform* rig = view != nullptr ? view->transform().parent() : nullptr;
    if (rig != nullptr) {
        // The depth is read before the rig moves, since the camera is its child and moves along.
        // With the camera at z -10 and the rig at 2, CameraWorldZ gives -10 and RigZ gives 2.
        const float z = Family::kRigDepth == RigDepth::CameraWorldZ ? view->transform().position().z
                                                                     : rig->position().z;
        rig->SetPosition({0.0f, 0.0f, z});
    }
    // The speed is cut at once, not eased, so the scroll does not carry the rig away from the
    // start again.
    if (GameManager* scroll = GameManager::Instance()) scroll->speed = 0.0f;
    if (LevelGenerator* builder = LevelGenerator::Instance()) builder->StageClear();
}

template <class Family>
void BossController<Family>::StartLoadNewStage() {
    platform::Destroy(gameObject());
    // Uses nothing of the boss, which has just been given up for destruction.
    if (LevelGenerator* builder = LevelGenerator::Instance()) builder->DestroyTerrains();
}

}  // namespace gw
