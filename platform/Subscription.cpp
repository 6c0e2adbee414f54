/*
 * Moves and ends a listener's registration. A listener number of 0 means nothing is held, so a
 * moved-from or already reset subscription does nothing when it is destroyed.
 */
#include "platform/Subscription.h"

#include <utility>

namespace platform {

Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::move(other.source_)), listener_(std::exchange(other.listener_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        source_ = std::move(other.source_);
        listener_ = std::exchange(other.listener_, 0);
    }
    return *this;
}

void Subscription::Reset() {
    // Zeroed before Unsubscribe is called, so a nested Reset returns at once.
    const std::uint64_t listener = std::exchange(listener_, 0);
    if (listener == 0) return;
    if (std::shared_ptr<Source> source = source_.lock()) source->Unsubscribe(listener);
    source_.reset();
}

}  // namespace platform
