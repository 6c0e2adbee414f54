#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {

class World;

// Object templates by resource path, and text assets under the resource folder.
// A template is built on its first load and shared for the rest of the run, so
// a change made to the loaded template shows in every later copy.
class Resources {
public:
    using Builder = std::function<void(GameObject& root)>;

    explicit Resources(std::filesystem::path textRoot);

    void Add(std::string path, Builder build);
    bool Has(std::string_view path) const;
    // Every registered template path, sorted.
    std::vector<std::string> paths() const;
    Ref<GameObject> LoadTemplate(World& world, std::string_view path);
    std::optional<std::string> ReadText(std::string_view path) const;
    const std::filesystem::path& textRoot() const { return textRoot_; }

    // Through the running engine: an empty handle for a path nobody registered.
    static Ref<GameObject> Load(std::string_view path);
    // A text asset by path without extension ("xmls/inGameText/Language_en").
    static std::optional<std::string> LoadText(std::string_view path);

private:
    std::unordered_map<std::string, Builder> builders_;
    std::unordered_map<std::string, Ref<GameObject>> loaded_;
    std::filesystem::path textRoot_;
};

}  // namespace platform
