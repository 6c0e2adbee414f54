/*
 * Turns recorded calls into JSON, the list version building its array from the single-call one.
 */
#include "platform/PlatformCall.h"

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json ToJson(const PlatformCall& call) {
    nlohmann::json json = {{"frame", call.frame}, {"call", call.call}, {"args", call.args}};
    if (!call.result.empty()) json["result"] = call.result;
    return json;
}

nlohmann::json ToJson(const std::vector<PlatformCall>& calls) {
    // Made an array explicitly, so that no calls gives [] and not null.
    nlohmann::json json = nlohmann::json::array();
    for (const PlatformCall& call : calls) json.push_back(ToJson(call));
    return json;
}

}  // namespace platform
