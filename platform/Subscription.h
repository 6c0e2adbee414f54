#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

// A listener's hold on an Event: while it lives the listener is called, and
// when it goes (or Reset is called) the listener is removed. A component keeps
// its subscriptions as members, so a destroyed component is never called.
//
// A copy is not subscribed: the copy of a component subscribes on its own, as
// a copied listener would still call back into the original.
class Subscription {
public:
    // What a subscription unsubscribes from.
    class Source {
    public:
        virtual ~Source() = default;
        virtual void Unsubscribe(std::uint64_t listener) = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, std::uint64_t listener)
        : source_(std::move(source)), listener_(listener) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) noexcept {}
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset();
    // Still listening: not reset, and its event still exists.
    bool active() const { return listener_ != 0 && !source_.expired(); }

private:
    std::weak_ptr<Source> source_;
    std::uint64_t listener_ = 0;
};

}  // namespace platform
