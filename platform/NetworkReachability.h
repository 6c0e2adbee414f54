#pragma once

namespace platform {

// How the phone reaches the internet, as its system reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

const char* ToString(NetworkReachability reachability);

}  // namespace platform
