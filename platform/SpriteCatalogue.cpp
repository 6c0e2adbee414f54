#include "platform/SpriteCatalogue.h"

#include <utility>

namespace platform {

void SpriteCatalogue::Add(std::string name, SpriteLook look) { looks_.insert_or_assign(std::move(name), std::move(look)); }

const SpriteLook* SpriteCatalogue::Find(std::string_view name) const {
    if (auto it = looks_.find(name); it != looks_.end()) return &it->second;
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    if (auto it = looks_.find(name.substr(0, slash + 1)); it != looks_.end()) return &it->second;
    return nullptr;
}

}  // namespace platform
