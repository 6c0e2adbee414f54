/*
 * Runs an enemy from set-up to death. Start works out hit points and shot damage; being in view
 * grants permission to shoot, and Update then counts time until FireBullet arms one bullet of the
 * shared pool, which launches itself in its own Update. OnTriggerEnter2D turns a contact's tag
 * into damage, dealt at once through TakeDamage or handed to repeating_ until the contact ends. A
 * hit that would push health below zero leads to Die, which stops firing and repeating damage
 * before it scores and drops. The dead_ flag keeps later hits from repeating that.
 */
#include "enemies/Enemy.h"

#include <algorithm>

#include "core/TagsAndLayers.h"
#include "core/pickups/StarDestroyer.h"
#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/StageRules.h"
#include "core/weapons/Bomb.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;
using platform::Vector3;

void Enemy::Methods(platform::MethodTable<Enemy>& table) {
    table.Add(kFlash, &Enemy::Flash)
        .Add(kGoblinKamikazaLaugh, &Enemy::GoblinKamikazaLaugh)
        .Add("TakeDamage", &Enemy::TakeDamage)
        .Add("FireBullet", &Enemy::FireBullet);
}

// Only the reference field matching TypeOfEnemy counts; the other four are ignored, whatever the
// template holds. The number means something only together with the kind, since each kind has its
// own enum. A value outside the listed kinds gives 0.
int Enemy::SubKind() const {
    switch (TypeOfEnemy) {
        case EnemyType::AirBasic: return static_cast<int>(AirBasicReference);
        case EnemyType::AirIntermediate: return static_cast<int>(AirIntermediateReference);
        case EnemyType::AirAdvanced: return static_cast<int>(AirAdvancedReference);
        case EnemyType::GroundAndWaterStatic: return static_cast<int>(GroundAndWaterStaticReference);
        case EnemyType::GroundAndWaterMobile: return static_cast<int>(GroundAndWaterMobileReference);
    }
    return 0;
}

void Enemy::Awake() {
    enemyPlaneLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyPlane);
    enemyBulletLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyBullet);
}

void Enemy::Start() {
    thisEnemy = &gameObject();
    // Has to come before the hit points and the laugh are worked out, as both take this stage.
    currentMaxStage = RecordedHighestStage(platform::Engine::Current().preferences());
    enemyBulletPool = GameObject::Find(kBulletPoolObject);
    if (!HasGun) {
        if (platform::Transform* pool = transform().Find(kGunlessPoolChild)) platform::Destroy(pool->gameObject());
    }

    const int subKind = SubKind();
    health = EnemyHitPoints(TypeOfEnemy, subKind, TovikPlane::CurrentLevels(), LevelGenerator::currentStage,
                            currentMaxStage);
    if (LaughsOnSetUp(TypeOfEnemy, subKind, currentMaxStage)) Invoke(kGoblinKamikazaLaugh, kLaughDelay);

    fireRate = kFireRate;
    platform::Camera* camera = platform::Camera::main();
    mainCameraTransform = camera != nullptr ? &camera->gameObject() : nullptr;
    damage = EnemyShotDamage(LevelGenerator::currentStage);

    // Already in view before it had its hit points (shown in the frame it was
    // made): the permission it missed then.
    if (const auto* renderer = GetComponent<platform::Renderer>(); renderer != nullptr && renderer->isVisible()) {
        if (health > 0 && !dead_) canShoot = true;
    }
}

// ----- firing

void Enemy::Update() {
    if (!HasGun || !canShoot) return;
    // The counter starts at 0, so the first shot also waits the full 1.75 seconds. With frames of
    // 0.25 seconds, seven frames fill the counter and the eighth fires. Time spent without
    // permission to shoot is not counted, but what was already counted is kept.
    if (fireRateCounter < fireRate) {
        fireRateCounter += platform::Time::deltaTime();
    } else {
        FireBullet();
        // Cleared even when FireBullet found no range, pool or available bullet, so a missed shot
        // waits a whole interval before the next try.
        fireRateCounter = 0.0f;
    }
}

void Enemy::FireBullet() {
    if (!InFiringRange()) return;
    GameObject* pool = enemyBulletPool.Get();
    if (pool == nullptr) return;
    const int count = pool->transform().childCount();
    if (count == 0) return;
    // The index outlives the scene and the pool it last counted in, so it is checked against this
    // pool before use. With 5 children, an index of 5 wraps to 0.
    if (bulletIndex < 0 || bulletIndex >= count) bulletIndex = 0;

    GameObject& bullet = pool->transform().GetChild(bulletIndex).gameObject();
    if (auto* carried = bullet.GetComponent<EnemyDamage>()) carried->damage = damage;
    if (auto* shot = bullet.GetComponent<EnemyBullet>(); shot != nullptr && shot->available) {
        // The bullet starts from this point when it launches on its own Update, so the position is
        // stored before the flag that arms it.
        shot->enemyPosition = transform().position();
        shot->initialized = true;
        SoundManager::Call(&SoundManager::Play_EnemyFire);
    }
    // A busy bullet loses this enemy its shot, not the turn.
    ++bulletIndex;
}

// ----- damage intake

void Enemy::OnTriggerEnter2D(platform::Collider2D& other) {
    // An enemy still too far above the camera ignores contacts altogether: the shot is not
    // switched off and the shield gets no message.
    if (!InContactRange()) return;
    GameObject& object = other.gameObject();
    // The enemies' own lasers, blades and bodies are on these layers; they
    // never hurt another enemy.
    if (object.layer == enemyPlaneLayer_ || object.layer == enemyBulletLayer_) {
        return;
    }
    const std::optional<TagDamage> hit = DamageForTag(object.tag, TovikPlane::Derived());
    // A tag with no damage entry ends here, before the object that touched the enemy is changed in
    // any way.
    if (!hit) return;

    if (hit->switchesOffShot) object.SetActive(false);
    if (object.CompareTag(kTags.shield)) {
        // The flash belongs to the shield, so it ends with the shield whatever
        // becomes of this enemy.
        object.SendMessage(Bomb::kShieldHit);
    }
    if (hit->repeats) {
        // Die stops all repeating damage, so a dead enemy must not start a new one. The enclosing
        // branch still runs for it, and TakeDamage makes the same check for single hits.
        if (!dead_) repeating_.Touch(*this, object.tag, other, hit->damage);
    } else {
        TakeDamage(hit->damage);
    }
}

void Enemy::OnTriggerExit2D(platform::Collider2D& other) { repeating_.Leave(*this, other); }

void Enemy::TakeDamage(int damageTaken) {
    if (dead_) return;
    // A hit never heals.
    damageTaken = std::max(damageTaken, 0);
    // With 10 health, a hit of 10 leaves 0 and the enemy lives on; a following hit of 1 would give
    // -1 and kills it. A hit of 0 only flashes and sounds.
    if (health - damageTaken >= 0) {
        SoundManager::Call(&SoundManager::Play_EnemyHit);
        // An enemy that is not active in the hierarchy skips the flash but still loses the health.
        if (gameObject().activeInHierarchy()) StartRoutine(Flash());
        health -= damageTaken;
        return;
    }
    Die();
}

platform::Routine Enemy::Flash() {
    const platform::Transform* hit = transform().Find(kHitChild);
    // Held as a Ref and asked again after the wait, because the sprite may be destroyed while the
    // routine is suspended. A missing hit child makes the flash do nothing.
    const platform::Ref<platform::SpriteRenderer> look =
        hit != nullptr ? hit->gameObject().GetComponent<platform::SpriteRenderer>() : nullptr;
    if (platform::SpriteRenderer* shown = look.Get()) shown->SetEnabled(true);
    co_await platform::Seconds{kFlashTime};
    if (platform::SpriteRenderer* shown = look.Get()) shown->SetEnabled(false);
}

// ----- death

void Enemy::Die() {
    // Set first, so a hit arriving while the rest of the death runs is turned away by TakeDamage
    // and cannot score or drop again.
    dead_ = true;
    HelicopterSound(false);
    switch (ExplosionSoundFor(TypeOfEnemy, SubKind())) {
        case ExplosionSound::EnemyPlane: SoundManager::Call(&SoundManager::Play_EnemyPlaneExplode); break;
        case ExplosionSound::Turret: SoundManager::Call(&SoundManager::Play_TurretExplode); break;
        case ExplosionSound::Tank: SoundManager::Call(&SoundManager::Play_TankExplode); break;
        case ExplosionSound::Ship: SoundManager::Call(&SoundManager::Play_ShipExplode); break;
        case ExplosionSound::None: break;
    }
    repeating_.StopAll(*this);
    // Stays off for good: becoming visible again grants permission only to an enemy that is not
    // dead.
    canShoot = false;
    health = 0;

    // The death clip belongs to the parent object, not to this one; an enemy without a parent or
    // animation still scores and drops.
    if (platform::Transform* parent = transform().parent()) {
        if (auto* animation = parent->gameObject().GetComponent<platform::Animation>()) animation->Play(kDeathClip);
    }

    // A kill on stage 3 adds 75.
    TovikPlane::AddToScore(kScorePerStage * LevelGenerator::currentStage);

    const Vector3 at = transform().position();
    ScatterStars(at);
    DropPowerUp(at);
}

void Enemy::ScatterStars(const Vector3& at) {
    // The upper end of the integer range is left out, hence the + 1 to make 4 stars possible. The
    // template is loaded even when the count is 0.
    const int count = platform::Random::Range(0, kMaxStars + 1);
    const platform::Ref<GameObject> star = platform::Resources::Load(StarDestroyer::kTemplate);
    for (int i = 0; i < count; ++i) {
        const float dx = platform::Random::Range(-kStarSpread, kStarSpread);
        const float dy = platform::Random::Range(-kStarSpread, kStarSpread);
        const int degrees = platform::Random::Range(-179, 179);
        if (const GameObject* original = star.Get()) {
            platform::Instantiate(*original, Vector3{at.x + dx, at.y + dy, kStarDepth},
                                  platform::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(degrees)));
        }
    }
}

void Enemy::DropPowerUp(const Vector3& at) {
    // Asked on every kill before anything else can return, because this call is what advances the
    // count towards the next power-up.
    const std::optional<int> powerUp = TovikPlane::CountKillTowardsPowerUp();
    if (!powerUp) return;
    // In boss time the turn is spent all the same.
    if (const GameManager* manager = GameManager::Instance(); manager != nullptr && manager->bossTime) return;
    const std::string path = PowerUpTemplatePath(*powerUp);
    if (path.empty()) return;
    const platform::Ref<GameObject> original = platform::Resources::Load(path);
    if (!original) return;
    GameObject& dropped =
        platform::Instantiate(*original, Vector3{at.x, at.y, kPowerUpDepth}, platform::Quaternion::identity());
    if (dropped.transform().childCount() == 0) return;
    // The animation sits on the first child of the dropped object. Its default clip plays first
    // and the idle clip is queued to follow it.
    if (auto* animation = dropped.transform().GetChild(0).gameObject().GetComponent<platform::Animation>()) {
        animation->Play();
        animation->PlayQueued(kPowerUpIdleClip);
    }
}

// ----- visibility and sound

void Enemy::OnBecameVisible() {
    // Before Start has run, health is still 0 and permission is refused here; Start makes up for
    // that when the renderer is already visible.
    if (health > 0 && !dead_) canShoot = true;
    HelicopterSound(true);
}

void Enemy::OnBecameInvisible() {
    // Leaving upward or sideways keeps the permission; only far below ends it.
    if (BelowRange()) canShoot = false;
    HelicopterSound(false);
}

// Acts only on objects whose name contains the helicopter mark. The isPlaying tests make repeated
// calls harmless: a running rotor is not restarted from the beginning.
void Enemy::HelicopterSound(bool on) {
    if (gameObject().name.find(kHelicopterMark) == std::string::npos) return;
    if (SoundManager::soundOn != 1) return;
    auto* rotor = GetComponent<platform::AudioSource>();
    if (rotor == nullptr) return;
    if (on && !rotor->isPlaying()) {
        rotor->Play();
    } else if (!on && rotor->isPlaying()) {
        rotor->Stop();
    }
}

void Enemy::GoblinKamikazaLaugh() {
    // The call comes half a second after set-up, and the goblin may have been switched off in the
    // meantime.
    if (gameObject().activeInHierarchy()) SoundManager::Call(&SoundManager::Play_GoblinLaugh);
}

// ----- where the enemy is against the view

std::optional<float> Enemy::CameraY() const {
    if (const GameObject* camera = mainCameraTransform.Get()) return camera->transform().position().y;
    return std::nullopt;
}

// With the camera at y 100, contacts count below 122. There is no lower limit, so an enemy far
// below can still be hit. Without a camera every position passes.
bool Enemy::InContactRange() const {
    const std::optional<float> cameraY = CameraY();
    return !cameraY || transform().position().y < *cameraY + kRange;
}

// The opposite limit to contacts: with the camera at y 100 the enemy fires only above 78, however
// high it is. Without a camera it may fire.
bool Enemy::InFiringRange() const {
    const std::optional<float> cameraY = CameraY();
    return !cameraY || transform().position().y > *cameraY - kRange;
}

// Without a camera this answers false, so going out of view then never takes the permission to
// shoot away.
bool Enemy::BelowRange() const {
    const std::optional<float> cameraY = CameraY();
    return cameraY && transform().position().y < *cameraY - kRange;
}

}  // namespace gw
