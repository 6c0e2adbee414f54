/*
 * Stamps each recorded call with the queue's current frame, and runs tasks inline or posts them
 * under the core's address.
 */
#include "platform/AdNetworkCore.h"

#include <utility>

#include "platform/MainThreadQueue.h"

namespace platform {

void AdNetworkCore::Record(std::string call, std::vector<std::string> args, std::string result) {
    calls.push_back({queue.frame(), std::move(call), std::move(args), std::move(result)});
}

void AdNetworkCore::Deliver(int frames, std::function<void()> task) {
    if (frames <= 0) {
        // Runs before Deliver returns, so callers must have their own state settled first.
        task();
        return;
    }
    queue.Post(std::move(task), frames, this);
}

}  // namespace platform
