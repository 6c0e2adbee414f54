#pragma once

#include <array>
#include <string_view>

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/SceneSingleton.h"

namespace platform {
class Preferences;
}

namespace gw {

class NotificationManager;

struct NotificationManagerStatics {
    platform::SceneSingleton<NotificationManager> instance{};
};

// One local reminder: posted under `id`, `delaySeconds` after the game left.
struct Reminder {
    int id;
    std::string_view delaySeconds;  // handed to the phone as decimal text
    std::string_view message;
    bool untilBothPagesVisited;     // left out once both "Like" keys exist
};

// In the order they are scheduled.
inline constexpr std::array<Reminder, 3> kReminders{{
    {11223312, "86400", "Collect your daily reward and upgrade your plane!", false},
    {11223313, "432000", "Help quorvel Gruffwhisk defeat evil goblins!", false},
    {11223311, "259200", "Visit our pages and earn extra stars", true},
}};
// In the order a resume cancels them.
inline constexpr std::array<int, 3> kCancelledReminders{11223311, 11223312, 11223313};

// Schedules the phone's reminders when the game goes to the background or
// quits, and takes them back when it returns. It sits on the object kept
// across scene loads, so every scene's pause schedules.
class NotificationManager : public platform::Behaviour {
    inline static ProcessStatics<NotificationManagerStatics> statics_{"NotificationManager"};

public:
    static NotificationManager* Instance() { return statics_.values.instance.Get(); }
    static void ResetStatics() { statics_.Reset(); }

    static void Methods(platform::MethodTable<NotificationManager>& table);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool isDuplicate() const { return duplicate_; }

private:
    void Schedule();
    void Cancel();

    bool duplicate_ = false;
};

}  // namespace gw
