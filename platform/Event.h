#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Subscription.h"

namespace platform {

// An event of a platform service (an ad loaded, a video rewarded): a list of
// listeners called in the order they subscribed. A listener removed during a
// dispatch is not called after its removal; one added during a dispatch is
// first called by the next one.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Callback callback) {
        if (!callback) return {};
        const std::uint64_t id = state_->nextId++;
        state_->listeners.push_back({id, std::move(callback)});
        return Subscription(state_, id);
    }

    void Emit(Args... args) {
        // Held here so that a listener may destroy the event's owner.
        std::shared_ptr<State> state = state_;
        Dispatching guard(*state);
        const std::size_t count = state->listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!state->listeners[i].callback) continue;
            // A copy: the listener may unsubscribe itself while it runs.
            Callback callback = state->listeners[i].callback;
            callback(args...);
        }
    }

    std::size_t listenerCount() const {
        std::size_t count = 0;
        for (const Listener& listener : state_->listeners) count += listener.callback ? 1 : 0;
        return count;
    }

private:
    struct Listener {
        std::uint64_t id;
        Callback callback;
    };

    struct State final : Subscription::Source {
        std::vector<Listener> listeners;
        std::uint64_t nextId = 1;
        int dispatching = 0;

        void Unsubscribe(std::uint64_t id) override {
            for (Listener& listener : listeners) {
                if (listener.id == id) listener.callback = nullptr;
            }
            Compact();
        }
        void Compact() {
            if (dispatching == 0) std::erase_if(listeners, [](const Listener& l) { return !l.callback; });
        }
    };

    struct Dispatching {
        explicit Dispatching(State& s) : state(s) { ++state.dispatching; }
        ~Dispatching() {
            --state.dispatching;
            state.Compact();
        }
        Dispatching(const Dispatching&) = delete;
        Dispatching& operator=(const Dispatching&) = delete;
        State& state;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
