#pragma once

namespace platform {
class World;
}

namespace content {

inline constexpr const char* kPhoneServiceObject = "NotificationManager";

// The reminders and the toast, on one object kept across scene loads. Every
// scene brings one, so a pause in any scene schedules the reminders; the copy
// a later scene brings removes itself.
void BuildPhoneService(platform::World& world);

}  // namespace content
