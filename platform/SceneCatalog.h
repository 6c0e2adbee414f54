#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class World;

// The scenes of the game, by name and by build index. A scene is a function
// that builds its objects; the content registers them at start-up.
class SceneCatalog {
public:
    using Builder = std::function<void(World&)>;

    struct Entry {
        std::string name;
        int buildIndex;
        Builder build;
    };

    void Add(std::string name, int buildIndex, Builder build);
    const Entry* Find(std::string_view name) const;
    const Entry* Find(int buildIndex) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
