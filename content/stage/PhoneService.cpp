/*
 * Puts the reminders and the toast on a single object, so whatever keeps or removes that object
 * acts on both.
 */
#include "content/stage/PhoneService.h"

#include "meta/NotificationManager.h"
#include "meta/ToastMessage.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace content {

void BuildPhoneService(platform::World& world) {
    platform::GameObject& service = world.Create(kPhoneServiceObject);
    service.AddComponent<gw::NotificationManager>();
    service.AddComponent<gw::ToastMessage>();
}

}  // namespace content
