/*
 * Holds the registered scenes in the order they were added and finds them by a linear search,
 * giving null when none matches.
 */
#include "platform/SceneCatalog.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

void SceneCatalog::Add(std::string name, int buildIndex, Builder build) {
    // A negative build index means none, so several scenes may share -1, while names must always
    // differ. The first registration stays.
    if (Find(name) != nullptr || (buildIndex >= 0 && Find(buildIndex) != nullptr)) {
        Log::Error("scene \"" + name + "\" or build index " + std::to_string(buildIndex) + " is registered twice");
        return;
    }
    // Growing the list may move its entries, so pointers from an earlier Find do not outlast an
    // Add.
    entries_.push_back({std::move(name), buildIndex, std::move(build)});
}

const SceneCatalog::Entry* SceneCatalog::Find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return it != entries_.end() ? &*it : nullptr;
}

const SceneCatalog::Entry* SceneCatalog::Find(int buildIndex) const {
    if (buildIndex < 0) return nullptr;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.buildIndex == buildIndex; });
    return it != entries_.end() ? &*it : nullptr;
}

}  // namespace platform
