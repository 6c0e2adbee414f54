/*
 * Schedules reminders when the player leaves and withdraws them when the player returns. Pause and
 * quit lead to Schedule, resuming leads to Cancel, and both go through the phone service. Awake
 * marks an object that is not the one kept across scene loads as a duplicate, and its handlers
 * then do nothing.
 */
#include "meta/NotificationManager.h"

#include <exception>
#include <string>

#include "core/KeptAcrossLoads.h"
#include "meta/FreeCoins.h"
#include "meta/SocialPages.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Phone.h"
#include "platform/Preferences.h"

namespace gw {

namespace {

// The presence of each key decides, not its value; FreeCoins writes them.
bool BothPagesVisited(const platform::Preferences& prefs) {
    for (const SocialPage& page : kSocialPages) {
        if (!prefs.HasKey(FreeCoins::kLikePrefix + std::string(page.name))) return false;
    }
    return true;
}

}  // namespace

void NotificationManager::Methods(platform::MethodTable<NotificationManager>& table) { (void)table; }

void NotificationManager::Awake() {
    // An earlier scene's reminders may still be in charge.
    duplicate_ = !KeepFirstAcrossLoads(*this, statics_.values.instance.Get());
    if (!duplicate_) statics_.values.instance.Set(this);
}

void NotificationManager::OnApplicationPause(bool paused) {
    // A second object acting too would send or cancel the same reminders twice.
    if (duplicate_) return;
    if (paused) {
        Schedule();
    } else {
        Cancel();
    }
}

void NotificationManager::OnApplicationQuit() {
    if (!duplicate_) Schedule();
}

// A failing call on the phone ends the handler there: the player sees nothing.
void NotificationManager::Schedule() {
    platform::Engine& engine = platform::Engine::Current();
    const bool bothVisited = BothPagesVisited(engine.preferences());
    try {
        for (const Reminder& reminder : kReminders) {
            // Ends the whole loop, not just this turn: reminders listed after this one are left
            // out too, so the order of kReminders matters.
            if (reminder.untilBothPagesVisited && bothVisited) return;
            engine.phone().SendNotification(std::string(reminder.delaySeconds), std::string(reminder.message),
                                            reminder.id);
        }
    } catch (const std::exception& failure) {
        platform::Log::Info(std::string("reminders not scheduled: ") + failure.what());
    }
}

void NotificationManager::Cancel() {
    platform::Engine& engine = platform::Engine::Current();
    try {
        // The ids come from a list of their own, so a reminder added to kReminders needs its id
        // there to be withdrawn.
        for (int id : kCancelledReminders) engine.phone().CancelNotification(id);
    } catch (const std::exception& failure) {
        platform::Log::Info(std::string("reminders not cancelled: ") + failure.what());
    }
}

}  // namespace gw
