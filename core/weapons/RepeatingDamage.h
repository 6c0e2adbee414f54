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
        contacts_.push_back(Contact{.source = source, .colliders = {touching}, .ticks = {}});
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
        for (auto contact = contacts_.begin(); contact != contacts_.end(); ++contact) {
            auto& colliders = contact->colliders;
            const auto found = std::find(colliders.begin(), colliders.end(), leaving);
            if (found == colliders.end()) continue;
            colliders.erase(found);
            if (colliders.empty()) {
                owner.StopRoutine(contact->ticks);
                contacts_.erase(contact);
            }
            return;
        }
    }

    // Ends every source at once.
    void StopAll(Owner& owner) {
        for (const Contact& contact : contacts_) owner.StopRoutine(contact.ticks);
        contacts_.clear();
    }

    // Some source is hurting the owner now.
    bool active() const { return !contacts_.empty(); }
    std::size_t sourceCount() const { return contacts_.size(); }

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
        for (Contact& contact : contacts_) {
            if (contact.source == source) return &contact;
        }
        return nullptr;
    }

    void Erase(const Source& source) {
        std::erase_if(contacts_, [&source](const Contact& contact) { return contact.source == source; });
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

    std::vector<Contact> contacts_;
};

}  // namespace gw
