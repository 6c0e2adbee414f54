/*
 * Builds object templates on demand from registered builders and reads text files below a root
 * folder. LoadTemplate looks among the loaded templates first and runs a builder only when it
 * finds no living one. The static Load and LoadText reach the same code through the current engine
 * and come back empty without one.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace platform {

Resources::Resources(std::filesystem::path textRoot) : textRoot_(std::move(textRoot)) {}

// Adding a path again replaces its builder, but a template already loaded from it goes on being
// served.
void Resources::Add(std::string path, Builder build) { builders_.insert_or_assign(std::move(path), std::move(build)); }

bool Resources::Has(std::string_view path) const { return builders_.contains(std::string(path)); }

std::vector<std::string> Resources::paths() const {
    std::vector<std::string> all;
    all.reserve(builders_.size());
    for (const auto& [path, builder] : builders_) all.push_back(path);
    std::sort(all.begin(), all.end());
    return all;
}

Ref<GameObject> Resources::LoadTemplate(World& world, std::string_view path) {
    const std::string key(path);
    // The handle reads empty once its template is destroyed, so the next load builds it anew.
    if (auto it = loaded_.find(key); it != loaded_.end() && it->second) return it->second;
    auto builder = builders_.find(key);
    if (builder == builders_.end()) return {};
    const auto slash = key.rfind('/');
    // The root is named after the last part of the path: "ui/Button" gives "Button".
    GameObject& root = world.CreateTemplate(slash == std::string::npos ? key : key.substr(slash + 1));
    builder->second(root);
    // Stored only after the builder returns, so one that throws leaves no new entry.
    loaded_[key] = Ref<GameObject>(root);
    return root;
}

namespace {

// Resource paths are relative and never climb out of the resource folder.
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        // Whole parts are compared, so "a..b" passes while "a/../b" is refused.
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> Resources::ReadText(std::string_view path) const {
    if (!IsSafeRelative(path)) {
        Log::Error("text asset path \"" + std::string(path) + "\" is not a resource path");
        return std::nullopt;
    }
    // The bare path is tried first, then the extensions in this order; with both a.xml and a.txt
    // present, "a" reads a.xml.
    for (const char* extension : {"", ".xml", ".txt", ".json", ".bytes"}) {
        const std::filesystem::path file = textRoot_ / (std::string(path) + extension);
        // With an error code the check does not throw, and a failed lookup counts as no file.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

Ref<GameObject> Resources::Load(std::string_view path) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return {};
    return engine->resources().LoadTemplate(engine->world(), path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return std::nullopt;
    return engine->resources().ReadText(path);
}

}  // namespace platform
