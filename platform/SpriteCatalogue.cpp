/*
 * Looks up the full name first, then its family.
 */
#include "platform/SpriteCatalogue.h"

namespace platform {

const SpriteLook* SpriteCatalogue::Find(std::string_view name) const {
    if (const SpriteLook* own = Catalogue::Find(name)) return own;
    const std::size_t slash = name.rfind('/');
    // The slash stays in the key: "a/b/c" tries "a/b/", but not "a/".
    return slash != std::string_view::npos ? Catalogue::Find(name.substr(0, slash + 1)) : nullptr;
}

}  // namespace platform
