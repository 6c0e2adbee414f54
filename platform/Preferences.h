#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "platform/PreferencesFileCalls.h"

namespace platform {

// The player's key-value store: integers, floats and strings, one value per
// key. A key has exactly one type; setting it with another type replaces the
// value, and reading it as another type gives the fallback, as the phone's
// engine does. Writes stay in memory until Save, which replaces the whole file
// at once, so a crash at any moment leaves the last saved store whole.
class Preferences {
public:
    // Memory only: Save has nowhere to write and succeeds.
    Preferences();
    // Backed by `file`, loaded now (see Load).
    explicit Preferences(std::filesystem::path file);
    // The same, making its file-system calls through `calls`, which must
    // outlive the store.
    Preferences(std::filesystem::path file, PreferencesFileCalls& calls);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Replaces the memory store with the file's content. A missing file is an
    // empty store. A file that cannot be read or is not a store (an entry of
    // the wrong shape, a number its type cannot hold) is moved aside to
    // "<file>.unreadable" (then ".unreadable.1", ".2", ...) with a warning, and
    // the store starts empty; false in that case. First it removes the
    // temporary files that saves of this store left when they were cut short
    // (a killed process, a power cut): only names of the store's own temporary
    // pattern, and only those of no program still running.
    bool Load();

    // Writes the whole store to the file atomically: into a new temporary file
    // beside it, flushed, then renamed over it, so until that rename the old
    // file is not touched. True on success; false, with an error in the log,
    // when the file could not be replaced (the old one is then left as it was
    // and the temporary file removed). Without a file, does nothing and succeeds.
    bool Save();

    const std::filesystem::path& file() const { return file_; }

    // {"key": value, ...}, keys sorted; ints as JSON integers, floats as JSON
    // floats (a float that is not finite shows as null), strings as strings.
    nlohmann::json ToJson() const;

    // Where the game keeps its store: $XDG_DATA_HOME/<app>/preferences.json when
    // XDG_DATA_HOME is set to an absolute path, else
    // $HOME/.local/share/<app>/preferences.json.
    static std::filesystem::path DefaultFile(std::string_view appName);

private:
    using Value = std::variant<int, float, std::string>;

    const Value* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    bool MoveUnreadableAside(std::string_view reason);
    void RemoveLeftoverTemporaries();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> entries_;
    // Set when an unreadable file could not be moved aside: Save must not
    // overwrite it until it has been.
    bool unreadableInPlace_ = false;
    PreferencesFileCalls* calls_ = &PreferencesFileCalls::System();
};

}  // namespace platform
