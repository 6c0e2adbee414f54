#include "platform/Routine.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    // A throwing routine ends; the frame loop goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

}  // namespace platform
