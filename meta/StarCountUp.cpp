/*
 * Raises a star counter step by step: the routine parses the number on display, advances a small
 * value type and writes each result back. The badge recount stands apart and stores the hangar's
 * answer in a static.
 */
#include "meta/StarCountUp.h"

#include <string>

#include "core/profile/SaveStrings.h"
#include "meta/Shop.h"
#include "meta/ShopNotificationClass.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace gw {

std::optional<StarCountUp> StarCountUp::From(std::string_view shown, int amount) {
    const std::optional<int> current = ParseRecordField(shown);
    if (!current) return std::nullopt;
    // The division drops the remainder: 25 gives a step of 2, so twelve steps add 24 and a
    // thirteenth is cut to the target. An amount below 10 gives 0, and the routine then leaves the
    // text alone.
    return StarCountUp{
        .current = *current, .target = SaturatingAdd(*current, amount), .step = amount / kSteps};
}

bool StarCountUp::Advance() {
    if (done()) {
        current = current < target ? target : current;
        return true;
    }
    const int next = SaturatingAdd(current, step);
    current = next > target ? target : next;
    return current >= target;
}

platform::Routine CountUpStars(platform::Ref<platform::Text> counter, int amount) {
    platform::Text* text = counter.Get();
    if (text == nullptr) co_return;
    std::optional<StarCountUp> count = StarCountUp::From(text->text, amount);
    if (!count) co_return;
    while (!count->done()) {
        count->Advance();
        // The text may go away during the wait, so its pointer is fetched again on each pass.
        text = counter.Get();
        if (text == nullptr) co_return;
        text->text = std::to_string(count->current);
        co_await platform::Seconds{StarCountUp::kStepSeconds};
    }
}

void RecountShopBadge() {
    Shop* shop = Shop::InScene();
    if (shop == nullptr) {
        platform::Log::Warning("no hangar in the scene to count the affordable upgrades");
        return;
    }
    ShopNotificationClass::numberNotification = shop->ShopNotification();
}

}  // namespace gw
