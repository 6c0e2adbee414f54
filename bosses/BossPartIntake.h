#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/TovikPlane.h"
#include "platform/Behaviour.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace gw {

// How every boss part takes the player's weapons, written once for all of
// them: the damage the touching object's tag selects; the guns' shots are
// switched off on the hit; the laser and the tesla hurt at once and again
// every kRepeatingDamageInterval of game time for as long as that one source
// touches, each source on its own; the shield and anything of the enemy side
// (a boss's own beams and bullets) do nothing.
//
// A part keeps one as a member, calls Awake, Enter and Exit from its own
// callbacks and Stop at its death; the damage reaches it through its
// TakeDamage(int).
class BossPartIntake {
public:
    BossPartIntake() = default;
    // A copy (a template being instantiated) starts with no contacts.
    BossPartIntake(const BossPartIntake& other) : enemyPlaneLayer_(other.enemyPlaneLayer_),
                                                  enemyBulletLayer_(other.enemyBulletLayer_) {}
    BossPartIntake& operator=(const BossPartIntake&) = delete;

    // Resolves the enemy side's layers once.
    void Awake();

    template <class Part>
    void Enter(Part& part, platform::Collider2D& other);
    // The source's contact ends: its repeating damage stops.
    void Exit(platform::Behaviour& part, platform::Collider2D& other);
    // The part is dead: nothing repeats any more.
    void Stop(platform::Behaviour& part);

    // Some repeating source is touching.
    bool repeating() const { return !sources_.empty(); }

private:
    struct Source {
        platform::Ref<platform::Collider2D> collider;
        platform::RoutineHandle routine;
    };

    template <class Part>
    static platform::Routine Repeat(Part& part, platform::Ref<platform::Collider2D> source, int damage);
    bool Touching(platform::Collider2D& other) const;

    std::vector<Source> sources_;
    int enemyPlaneLayer_ = -1;
    int enemyBulletLayer_ = -1;
};

template <class Part>
void BossPartIntake::Enter(Part& part, platform::Collider2D& other) {
    platform::GameObject& object = other.gameObject();
    if (object.layer == enemyPlaneLayer_ || object.layer == enemyBulletLayer_) return;
    const std::optional<TagDamage> hit = DamageForTag(object.tag);
    if (!hit || hit->enemiesOnly) return;
    if (hit->switchesOffShot) object.SetActive(false);
    if (!hit->repeats) {
        part.TakeDamage(hit->damage);
        return;
    }
    // The same source touching with a second collider does not hurt twice.
    if (Touching(other)) return;
    const platform::Ref<platform::Collider2D> source{other};
    sources_.push_back({source, {}});
    const platform::RoutineHandle routine = part.StartRoutine(Repeat(part, source, hit->damage));
    // The first hit may already have killed the part and stopped everything.
    const auto entry = std::find_if(sources_.begin(), sources_.end(),
                                    [&source](const Source& s) { return s.collider == source; });
    if (entry != sources_.end()) entry->routine = routine;
}

template <class Part>
platform::Routine BossPartIntake::Repeat(Part& part, platform::Ref<platform::Collider2D> source, int damage) {
    for (;;) {
        const platform::Collider2D* touching = source.Get();
        if (touching == nullptr || !touching->gameObject().activeInHierarchy()) co_return;
        part.TakeDamage(damage);
        co_await platform::Seconds{kRepeatingDamageInterval};
    }
}

}  // namespace gw
