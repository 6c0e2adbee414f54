/*
 * Keeps typed key-value entries in a sorted map and carries them to and from a versioned JSON
 * file. Getters and setters touch just the map. Load reads the file, checks every entry and then
 * swaps the result in, while Save turns the map into text, writes it to a temporary file and
 * renames that over the store. A file that Load refuses is renamed aside, and the flag
 * unreadableInPlace_ remembers when that rename failed, so the file is not overwritten. An empty
 * file_ means both work in memory alone. Nothing here locks, so threads sharing one object must
 * synchronise outside it.
 */
#include "platform/Preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Save writes this number and Load accepts no other, so raising it makes existing stores get moved
// aside unless Load also learns to read the old layout.
constexpr int kFormatVersion = 1;

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Closes a descriptor on every way out of a function.
class FileDescriptor {
public:
    // Takes ownership of fd, which may be negative after a failed open. The constructor makes no
    // calls, so errno from that open is still there for the caller to read.
    FileDescriptor(PreferencesFileCalls& calls, int fd) : calls_(&calls), fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) calls_->Close(fd_);
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

    // Closes now, so the caller can see a failing close (it can report a lost write).
    bool Close() {
        // The member is cleared before the call, so the destructor does not close the same number
        // again, even if this close fails; by then the number could belong to another open file.
        // Call this only while valid() is true.
        const int fd = fd_;
        fd_ = -1;
        return calls_->Close(fd) == 0;
    }

private:
    PreferencesFileCalls* calls_;
    int fd_;
};

// Missing is kept apart from Failed because Load treats an absent file as a normal empty store,
// but moves a file that failed to read aside.
enum class ReadOutcome { Read, Missing, Failed };

// Fills `reason` on Failed alone. When a read fails halfway, `content` holds the part read so far,
// so callers must not use it unless the outcome is Read.
ReadOutcome ReadWholeFile(PreferencesFileCalls& calls, const fs::path& path, std::string& content,
                          std::string& reason) {
    FileDescriptor fd(calls, calls.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (!fd.valid()) {
        if (errno == ENOENT) return ReadOutcome::Missing;
        reason = ErrnoText(errno);
        return ReadOutcome::Failed;
    }
    content.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t count = calls.Read(fd.get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            // A signal arrived before any data was transferred, so the same read is simply tried
            // again.
            if (errno == EINTR) continue;
            reason = ErrnoText(errno);
            return ReadOutcome::Failed;
        }
        // Appending by count keeps short reads and embedded zero bytes intact.
        content.append(buffer, static_cast<std::size_t>(count));
    }
    return ReadOutcome::Read;
}

// Write may accept less than it was given, so the loop moves on by what was taken: of 100 bytes
// with 60 accepted, the next call offers the remaining 40. On false, errno still holds the cause,
// which Save reports.
bool WriteAll(PreferencesFileCalls& calls, int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t count = calls.Write(fd, data, size);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// Floats that JSON numbers cannot hold are written as these words.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// The library would print a NaN or an infinity as null, which FloatFromFile refuses on the next
// load; the words keep such values readable.
Json FloatToFile(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
    // A float widens to double exactly, and the double is written in its
    // shortest round-trip form, so the float reads back bit for bit.
    return static_cast<double>(value);
}

// Whole numbers are accepted too, so a hand-edited 3 loads as 3.0f. Any word other than the three
// constants, and any other JSON type, gives nullopt.
std::optional<float> FloatFromFile(const Json& value) {
    if (value.is_number()) {
        // A number no float can hold (beyond the largest float, or one the
        // reader already took as infinite) is refused rather than read as
        // infinity; the store writes its own infinities as words.
        const float number = static_cast<float>(value.get<double>());
        if (!std::isfinite(number)) return std::nullopt;
        return number;
    }
    if (value.is_string()) {
        const auto& word = value.get_ref<const std::string&>();
        if (word == kNaN) return std::nanf("");
        if (word == kInfinity) return HUGE_VALF;
        if (word == kMinusInfinity) return -HUGE_VALF;
    }
    return std::nullopt;
}

std::optional<int> IntFromFile(const Json& value) {
    // The unsigned case comes first because is_number_integer() is also true for unsigned values,
    // and reading a huge one as signed would wrap: 18446744073709551615 would become -1 and pass
    // the range check. Here 3000000000 exceeds 2147483647 and is refused.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < INT_MIN || number > INT_MAX) return std::nullopt;
        return static_cast<int>(number);
    }
    // A number written with a fraction or exponent is stored as floating point, so even 3.0 ends
    // here.
    return std::nullopt;
}

// A save writes "<store>.<pid>.<attempt>.tmp" beside the store and renames it
// over the store.
fs::path TemporaryName(const fs::path& store, pid_t pid, int attempt) {
    fs::path temp = store;
    // The += joins text without a path separator, so the file stays in the store's directory:
    // "preferences.json" with pid 4242 and attempt 0 gives "preferences.json.4242.0.tmp".
    // TemporaryOwner parses this same pattern, so change both together.
    temp += "." + std::to_string(pid) + "." + std::to_string(attempt) + ".tmp";
    return temp;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a file name of the temporary pattern of the store named
// `storeName`; nullopt for every other name, the store's own among them.
std::optional<long> TemporaryOwner(std::string_view name, std::string_view storeName) {
    constexpr std::string_view kSuffix = ".tmp";
    // Guarantees at least one character between the dot after the store name and the suffix, which
    // keeps the indexing and trimming below in range. For the store "p.json" the limit is 11, so
    // "p.json.tmp" with 10 characters is refused, while "p.json.42.0.tmp" leaves "42.0" as the
    // middle.
    if (name.size() <= storeName.size() + 1 + kSuffix.size()) return std::nullopt;
    if (!name.starts_with(storeName) || name[storeName.size()] != '.' || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    std::string_view middle = name.substr(storeName.size() + 1);
    middle.remove_suffix(kSuffix.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view pid = middle.substr(0, dot);
    // The second part must be digits to its end, so "42.0.1" fails on the extra dot. Checking the
    // pid for digits also rules out a minus sign, which from_chars would accept.
    if (!AllDigits(pid) || !AllDigits(middle.substr(dot + 1))) return std::nullopt;
    long owner = 0;
    const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), owner);
    // A digit run too large for a long is reported as out of range; the name then counts as
    // foreign and the file is left alone.
    if (error != std::errc() || end != pid.data() + pid.size()) return std::nullopt;
    return owner;
}

// Another running program may be saving through its temporary file right now.
bool ProcessRunning(long pid) {
    // No process has such an id; and kill() must never see 0 or less, which
    // would address a whole group.
    if (pid <= 0 || pid > INT_MAX) return false;
    // Signal 0 delivers nothing and just tests for the process. EPERM means that it exists but
    // belongs to another user, so it still counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(std::filesystem::path file) : Preferences(std::move(file), PreferencesFileCalls::System()) {}

// Both members must be set before Load uses them. Load's result is dropped here, so a refused file
// shows up only in the log and as an empty store.
Preferences::Preferences(std::filesystem::path file, PreferencesFileCalls& calls)
    : file_(std::move(file)), calls_(&calls) {
    Load();
}

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer stays good until that entry is erased or the map is cleared or replaced.
const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

// Assigning the whole variant replaces the type along with the value. An owned key string is built
// just for a new entry.
void Preferences::Put(std::string_view key, Value value) {
    if (const auto it = entries_.find(key); it != entries_.end()) {
        it->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
}

// get_if gives null when the stored type differs, and nothing is converted: an int 3 read through
// GetFloat yields the fallback.
int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
// The variant has no string_view alternative, so the text is copied, and the caller's buffer may
// go away afterwards.
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
    if (const auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
}

void Preferences::DeleteAll() { entries_.clear(); }

// Unsaved changes are dropped at once, whatever the outcome. The early returns with true are the
// memory-only store and the missing file; every refusal returns false.
bool Preferences::Load() {
    entries_.clear();
    unreadableInPlace_ = false;
    if (file_.empty()) return true;
    std::error_code status;
    // exists() gives false when the status cannot be read, so such a path goes on to
    // ReadWholeFile, which reports the actual error.
    if (fs::exists(file_, status) && !fs::is_regular_file(file_, status)) {
        // A directory or device given as the store is never moved or written over.
        Log::Error("preference store " + file_.string() + " is not a file; the store stays in memory");
        // With the path cleared the object is memory-only from now on: later calls of Load and
        // Save return true without touching the disk.
        file_.clear();
        return false;
    }

    RemoveLeftoverTemporaries();

    std::string content;
    std::string reason;
    switch (ReadWholeFile(*calls_, file_, content, reason)) {
        case ReadOutcome::Missing: return true;
        case ReadOutcome::Failed: return MoveUnreadableAside(reason);
        case ReadOutcome::Read: break;
    }

    // Filled separately and moved into entries_ after the last check, so one bad entry refuses the
    // whole file instead of leaving a partly loaded store.
    decltype(entries_) loaded;
    try {
        // With exceptions off, a syntax error yields a discarded value, tested next; the catch
        // below handles whatever the library throws later.
        const Json root = Json::parse(content, nullptr, /*allow_exceptions=*/false);
        if (root.is_discarded()) return MoveUnreadableAside("not valid JSON");
        if (!root.is_object()) return MoveUnreadableAside("not a JSON object");
        const auto version = root.find("version");
        // The version is checked before the entries, so a file with another layout is reported by
        // its version and not as damaged.
        if (version == root.end() || !version->is_number_integer()) return MoveUnreadableAside("no format version");
        // A newer format is kept aside too: reading part of it and saving over it would lose the rest.
        if (version->get<std::int64_t>() != kFormatVersion) {
            return MoveUnreadableAside("format version " + version->dump() + " is not " +
                                       std::to_string(kFormatVersion));
        }
        const auto entries = root.find("entries");
        if (entries == root.end() || !entries->is_object()) return MoveUnreadableAside("no entries object");
        for (auto item = entries->begin(); item != entries->end(); ++item) {
            const std::string& key = item.key();
            const Json& entry = item.value();
            const auto bad = [&key](std::string_view what) {
                return "entry \"" + key + "\": " + std::string(what);
            };
            if (!entry.is_object()) return MoveUnreadableAside(bad("not an object"));
            const auto type = entry.find("type");
            const auto value = entry.find("value");
            if (type == entry.end() || !type->is_string() || value == entry.end()) {
                return MoveUnreadableAside(bad("needs a type and a value"));
            }
            const auto& typeName = type->get_ref<const std::string&>();
            if (typeName == "int") {
                const std::optional<int> number = IntFromFile(*value);
                if (!number) return MoveUnreadableAside(bad("not a 32-bit integer"));
                // A parsed object holds each key once, so emplace does not meet a key already
                // taken.
                loaded.emplace(key, *number);
            } else if (typeName == "float") {
                const std::optional<float> number = FloatFromFile(*value);
                if (!number) {
                    return MoveUnreadableAside(bad(value->is_number() ? "a number beyond the range of a float"
                                                                      : "not a float"));
                }
                loaded.emplace(key, *number);
            } else if (typeName == "string") {
                if (!value->is_string()) return MoveUnreadableAside(bad("not a string"));
                loaded.emplace(key, value->get<std::string>());
            } else {
                return MoveUnreadableAside(bad("unknown type \"" + typeName + "\""));
            }
        }
    } catch (const Json::exception& error) {
        return MoveUnreadableAside(error.what());
    }
    entries_ = std::move(loaded);
    return true;
}

void Preferences::RemoveLeftoverTemporaries() {
    const fs::path directory = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    const std::string storeName = file_.filename().string();
    std::vector<fs::path> leftovers;
    std::error_code error;
    // An error, such as a directory that does not exist yet, ends the scan quietly; what was found
    // up to then is still removed. Names are collected first, so that the directory is not changed
    // while it is being read.
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        const std::optional<long> owner = TemporaryOwner(path.filename().string(), storeName);
        if (!owner) continue;
        // This program is loading, not saving, so its own are all left over;
        // another program's are left over once that program has ended.
        if (*owner != static_cast<long>(::getpid()) && ProcessRunning(*owner)) continue;
        std::error_code statusError;
        // symlink_status does not follow links, so a link or directory that happens to match the
        // pattern is left in place.
        if (fs::symlink_status(path, statusError).type() != fs::file_type::regular) continue;
        leftovers.push_back(path);
    }
    std::size_t removed = 0;
    for (const fs::path& path : leftovers) {
        if (calls_->Unlink(path.c_str()) == 0) {
            ++removed;
        } else {
            Log::Warning("Preferences: could not remove " + Quoted(path) + ", left by a save that never finished: " +
                         ErrnoText(errno));
        }
    }
    if (removed > 0) {
        Log::Info("Preferences: removed " + std::to_string(removed) + " temporary file(s) beside " + Quoted(file_) +
                  " left by saves that never finished");
    }
}

// Returns false on every path, so Load can pass the result straight on as its own.
bool Preferences::MoveUnreadableAside(std::string_view reason) {
    entries_.clear();
    // Pick the first name not taken, so an earlier kept file is never replaced.
    constexpr int kMaxAttempts = 10000;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        fs::path aside = file_;
        aside += attempt == 0 ? ".unreadable" : ".unreadable." + std::to_string(attempt);
        std::error_code error;
        // Looking at the link itself makes a dangling link count as taken; rename would otherwise
        // replace it. If ".unreadable" exists and ".unreadable.1" does not, attempt 1 is used.
        const fs::file_status status = fs::symlink_status(aside, error);
        if (status.type() != fs::file_type::not_found) continue;  // taken, or cannot tell: try the next
        if (calls_->Rename(file_.c_str(), aside.c_str()) != 0) {
            // Copied before the message is built, since allocating strings may change errno. A
            // failed rename ends the search instead of trying further names.
            const int renameError = errno;
            unreadableInPlace_ = true;
            Log::Error("Preferences: " + Quoted(file_) + " cannot be read (" + std::string(reason) +
                       ") and could not be moved aside to " + Quoted(aside) + ": " + ErrnoText(renameError) +
                       "; starting empty, and the file will not be saved over");
            return false;
        }
        unreadableInPlace_ = false;
        Log::Warning("Preferences: " + Quoted(file_) + " cannot be read (" + std::string(reason) + "); kept it as " +
                     Quoted(aside) + " and started with an empty store");
        return false;
    }
    unreadableInPlace_ = true;
    Log::Error("Preferences: " + Quoted(file_) + " cannot be read (" + std::string(reason) +
               ") and no free name was left to move it aside; starting empty, and the file will not be saved over");
    return false;
}

// The order matters: build the text, write it, flush it, close it, then rename. Every failure
// before the rename leaves the old file untouched.
bool Preferences::Save() {
    if (file_.empty()) return true;

    if (unreadableInPlace_) {
        std::error_code error;
        // A dangling link still counts as present here, because the link itself is examined.
        if (fs::symlink_status(file_, error).type() == fs::file_type::not_found) {
            unreadableInPlace_ = false;  // someone removed it meanwhile
        } else {
            MoveUnreadableAside("kept from the last load");
            if (unreadableInPlace_) {
                Log::Error("Preferences: not saved, " + Quoted(file_) + " is an unreadable store still in place");
                return false;
            }
        }
    }

    Json entries = Json::object();
    for (const auto& [key, value] : entries_) {
        // The type is stored beside the value because JSON alone cannot tell them apart: a float
        // infinity is written as the string "Infinity". A float 0.5 becomes {"type": "float",
        // "value": 0.5}.
        Json entry = Json::object();
        if (const int* number = std::get_if<int>(&value)) {
            entry["type"] = "int";
            entry["value"] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = FloatToFile(*real);
        } else {
            // Relies on the variant having exactly three alternatives; a new one needs its own
            // branch here, in Load and in ToJson.
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        entries[key] = std::move(entry);
    }
    const Json root = {{"version", kFormatVersion}, {"entries", std::move(entries)}};

    std::string text;
    try {
        text = root.dump(2);
    } catch (const Json::exception&) {
        // A key or string that is not valid UTF-8: keep saving everything else
        // rather than losing the whole store on the next crash.
        text = root.dump(2, ' ', false, Json::error_handler_t::replace);
        Log::Warning("Preferences: a key or string is not valid UTF-8; its bad bytes are saved as U+FFFD");
    }
    text += '\n';

    const fs::path directory = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    std::error_code error;
    // An existing directory is no error, which is why the error code is tested and not the
    // returned bool.
    fs::create_directories(directory, error);
    if (error) {
        Log::Error("Preferences: not saved, cannot create " + Quoted(directory) + ": " + error.message());
        return false;
    }

    // A unique name beside the target, so the rename stays on one file system.
    fs::path temp;
    int fd = -1;
    int openError = 0;
    for (int attempt = 0; attempt < 1000 && fd < 0; ++attempt) {
        temp = TemporaryName(file_, ::getpid(), attempt);
        // O_EXCL refuses a name that already exists instead of truncating it; EEXIST moves on to
        // the next attempt number, and any other error would just repeat, so it stops the loop.
        fd = calls_->Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        openError = errno;
        if (fd < 0 && openError != EEXIST) break;
    }
    if (fd < 0) {
        Log::Error("Preferences: not saved, cannot create a temporary file beside " + Quoted(file_) + ": " +
                   ErrnoText(openError));
        return false;
    }
    FileDescriptor out(*calls_, fd);

    // The error number is passed by value, so it is captured before Close and Unlink can overwrite
    // errno. The valid() test matters after a failed close or rename, when the descriptor has
    // already been given up.
    const auto fail = [&](std::string_view what, int errorNumber) {
        if (out.valid()) out.Close();
        calls_->Unlink(temp.c_str());
        Log::Error("Preferences: not saved to " + Quoted(file_) + ", " + std::string(what) + ": " +
                   ErrnoText(errorNumber));
        return false;
    };
    if (!WriteAll(*calls_, out.get(), text.data(), text.size())) {
        return fail("writing the temporary file failed", errno);
    }
    // Without this flush before the rename, a power cut could leave the store's name pointing at a
    // file whose data never reached the disk.
    if (calls_->Fsync(out.get()) != 0) return fail("flushing the temporary file failed", errno);
    if (!out.Close()) return fail("closing the temporary file failed", errno);
    if (calls_->Rename(temp.c_str(), file_.c_str()) != 0) return fail("replacing the file failed", errno);

    // The new store is in place; syncing the directory makes the rename itself
    // survive a power cut. Not every file system can, so a failure only warns.
    FileDescriptor dir(*calls_, calls_->Open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    // If the open failed, the flush is skipped, so errno belongs to whichever call failed.
    if (!dir.valid() || calls_->Fsync(dir.get()) != 0) {
        const int syncError = errno;
        Log::Warning("Preferences: saved " + Quoted(file_) + " but could not sync its directory: " +
                     ErrnoText(syncError));
    }
    return true;
}

// Gives a flat view without version or type tags, such as {"lives": 3}; Load does not accept this
// form.
nlohmann::json Preferences::ToJson() const {
    Json result = Json::object();
    for (const auto& [key, value] : entries_) {
        if (const int* number = std::get_if<int>(&value)) {
            result[key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            result[key] = *real;
        } else {
            result[key] = std::get<std::string>(value);
        }
    }
    return result;
}

// Reads the environment at each call and creates nothing; Save makes the directories. appName must
// be relative, because joining an absolute path discards the base before it.
std::filesystem::path Preferences::DefaultFile(std::string_view appName) {
    const fs::path tail = fs::path(std::string(appName)) / "preferences.json";
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        const fs::path base(dataHome);
        // The XDG rules say a relative value is invalid and must be ignored.
        if (base.is_absolute()) return base / tail;
    }
    fs::path home;
    // An empty HOME counts as unset, and the user database is asked instead.
    if (const char* homeVariable = std::getenv("HOME"); homeVariable && *homeVariable) {
        home = homeVariable;
    } else {
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        // A return of 0 with a null `found` means that the user has no entry, so both are tested.
        // pw_dir points into `buffer` and must be copied into `home` before this block ends.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir) {
            home = found->pw_dir;
        }
    }
    if (home.empty()) {
        Log::Warning("Preferences: no home directory known; keeping the store under the working directory");
    }
    // With an empty home this is the relative path .local/share/<app>/preferences.json.
    return home / ".local" / "share" / tail;
}

}  // namespace platform
