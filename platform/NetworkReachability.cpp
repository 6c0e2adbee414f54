/*
 * Turns a reachability value into its enumerator's name, with "?" for a value outside the enum;
 * the strings are literals, so callers free nothing.
 */
#include "platform/NetworkReachability.h"

namespace platform {

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrier: return "ReachableViaCarrier";
        case NetworkReachability::ReachableViaLocalArea: return "ReachableViaLocalArea";
    }
    return "?";
}

}  // namespace platform
