#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace gw {

// A laser or tesla contact hurts again at this interval of game time while it lasts.
inline constexpr float kRepeatingDamageInterval = 0.1f;

// Repeating damage per touching source. A source (the player's laser or
// tesla for what they burn, one enemy laser for the plane) hurts its target
// once when its first collider touches, then again every
// kRepeatingDamageInterval of game time until the last of its colliders has
// left. A source touching with several colliders hurts at one rate; two
// sources each keep their own rate, and neither's end stops the other. A
// collider that is gone, switched off or inactive never counts at a tick,
// even should its exit not have come yet.
//
// The target keeps one as a member and hands it its contacts:
//
//     RepeatingDamage<Enemy, platform::Name> repeating_;  // one source per weapon tag
//
//     repeating_.Touch(*this, other.gameObject().tag, other, damage);  // OnTriggerEnter2D
//     repeating_.Leave(*this, other);                                   // OnTriggerExit2D
//     repeating_.StopAll(*this);                                        // death
//
// Every tick calls `owner.TakeDamage(damage)` with the damage given when the
// source first touched. The ticks are routines of the owner, so they end
// with it; TakeDamage may call StopAll (a hit that kills).
//
// `Owner` is the component that takes the damage; `Source` tells the sources
// apart (a tag, a Ref to the touching object) and needs only ==.
template <class Owner, class Source>
class RepeatingDamage {
public:
    RepeatingDamage() = default;
    // Contacts are the bookkeeping of a live object: a copy (a template being
    // instantiated) starts with none.
    RepeatingDamage(const RepeatingDamage&) {}
    RepeatingDamage& operator=(const RepeatingDamage&) { return *this; }

    // A collider of `source` has begun to touch. The source's first collider
    // starts its ticks, the first one at once; a further one only counts.
    void Touch(Owner& owner, const Source& source, platform::Collider2D& collider, int damage) {
        const platform::Ref<platform::Collider2D> touching{collider};
        if (Contact* contact = Find(source)) {
            if (std::find(contact->colliders.begin(), contact->colliders.end(), touching) ==
                contact->colliders.end()) {
                contact->colliders.push_back(touching);
            }
            return;
        }
        // A spare entry past the live ones keeps the room of an earlier
        // contact, so a new contact allocates nothing once warmed up.
        if (live_ == contacts_.size()) contacts_.emplace_back();
        Contact& added = contacts_[live_++];
        added.source = source;
        added.colliders.push_back(touching);
        added.ticks = {};
        // The first tick runs inside StartRoutine and may already have ended
        // everything: the handle is kept only while the contact still stands.
        const platform::RoutineHandle ticks = owner.StartRoutine(Ticks(owner, *this, source, damage));
        Contact* started = Find(source);
        if (started == nullptr) return;
        if (owner.IsRunning(ticks)) {
            started->ticks = ticks;
        } else {
            Erase(source);
        }
    }

    // A collider has stopped touching; the last one of its source ends that
    // source's ticks. A collider that never counted changes nothing.
    void Leave(Owner& owner, platform::Collider2D& collider) {
        const platform::Ref<platform::Collider2D> leaving{collider};
        for (std::size_t i = 0; i < live_; ++i) {
            auto& colliders = contacts_[i].colliders;
            const auto found = std::find(colliders.begin(), colliders.end(), leaving);
            if (found == colliders.end()) continue;
            colliders.erase(found);
            if (colliders.empty()) {
                owner.StopRoutine(contacts_[i].ticks);
                EraseAt(i);
            }
            return;
        }
    }

    // Ends every source at once.
    void StopAll(Owner& owner) {
        for (std::size_t i = 0; i < live_; ++i) owner.StopRoutine(contacts_[i].ticks);
        for (std::size_t i = 0; i < live_; ++i) contacts_[i].colliders.clear();
        live_ = 0;
    }

    // Some source is hurting the owner now.
    bool active() const { return live_ != 0; }
    std::size_t sourceCount() const { return live_; }

private:
    struct Contact {
        Source source;
        std::vector<platform::Ref<platform::Collider2D>> colliders;
        platform::RoutineHandle ticks;
    };

    static bool StillTouches(const platform::Ref<platform::Collider2D>& collider) {
        const platform::Collider2D* live = collider.Get();
        return live != nullptr && live->isActiveAndEnabled();
    }

    Contact* Find(const Source& source) {
        for (std::size_t i = 0; i < live_; ++i) {
            if (contacts_[i].source == source) return &contacts_[i];
        }
        return nullptr;
    }

    void Erase(const Source& source) {
        for (std::size_t i = 0; i < live_; ++i) {
            if (contacts_[i].source == source) {
                EraseAt(i);
                return;
            }
        }
    }

    // The live contacts keep their order; the erased one becomes the first spare.
    void EraseAt(std::size_t index) {
        const auto first = contacts_.begin() + static_cast<std::ptrdiff_t>(index);
        std::rotate(first, first + 1, contacts_.begin() + static_cast<std::ptrdiff_t>(live_));
        --live_;
        contacts_[live_].colliders.clear();
    }

    static platform::Routine Ticks(Owner& owner, RepeatingDamage& self, Source source, int damage) {
        for (;;) {
            Contact* contact = self.Find(source);
            if (contact == nullptr) co_return;
            std::erase_if(contact->colliders, [](const auto& collider) { return !StillTouches(collider); });
            if (contact->colliders.empty()) {
                self.Erase(source);
                co_return;
            }
            // The contact may be gone once the hit is dealt: nothing of it is
            // touched after this line.
            owner.TakeDamage(damage);
            co_await platform::Seconds{kRepeatingDamageInterval};
        }
    }

    std::vector<Contact> contacts_;  // the live ones first, then spares
    std::size_t live_ = 0;
};

}  // namespace gw
