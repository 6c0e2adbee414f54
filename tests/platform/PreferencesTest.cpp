#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::LogLevel;
using platform::Preferences;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string content(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::set<std::string> FileNamesIn(const fs::path& directory) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Each test gets a fresh directory of its own under the system temp dir.
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gw-preferences-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "preferences.json";
        Log::SetEcho(false);
        Log::Clear();
    }

    void TearDown() override {
        std::error_code error;
        fs::remove_all(dir_, error);
        Log::Clear();
        Log::SetEcho(true);
    }

    fs::path dir_;
    fs::path file_;
};

struct Entry {
    std::string key;
    enum class Type { Int, Float, String } type;
    int i = 0;
    float f = 0.f;
    std::string s;
};

std::vector<Entry> MixedEntries() {
    using T = Entry::Type;
    return {
        {"Stars", T::Int, 120, 0.f, ""},
        {"Negative", T::Int, -42, 0.f, ""},
        {"IntMin", T::Int, INT_MIN, 0.f, ""},
        {"IntMax", T::Int, INT_MAX, 0.f, ""},
        {"Zero", T::Int, 0, 0.f, ""},
        {"Volume", T::Float, 0, 0.1f, ""},
        {"Whole", T::Float, 0, 3.f, ""},  // must not come back as an int
        {"NegativeZero", T::Float, 0, -0.f, ""},
        {"Tiny", T::Float, 0, FLT_TRUE_MIN, ""},
        {"Huge", T::Float, 0, -FLT_MAX, ""},
        {"Third", T::Float, 0, 1.f / 3.f, ""},
        {"Infinity", T::Float, 0, INFINITY, ""},
        {"MinusInfinity", T::Float, 0, -INFINITY, ""},
        {"Sarma", T::String, 0, 0.f, "0|1|0|2|1|3"},
        {"Empty", T::String, 0, 0.f, ""},
        {"Unicode", T::String, 0, 0.f, "Gr\xC3\xBC\xC3\x9F" "e \xE9\xB3\xA5 \xF0\x9F\xA6\x8A"},
        {"Escapes", T::String, 0, 0.f, "line\nbreak\ttab \"quoted\" back\\slash /"},
        {"Nul", T::String, 0, 0.f, std::string("before\0after", 12)},
        {"", T::Int, 7, 0.f, ""},
        {"with space", T::Int, 8, 0.f, ""},
        {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", T::String, 0, 0.f, "\xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87"},
        {"\"quoted\":{key}", T::Float, 0, 2.5f, ""},
        {"path/like\\key.with.dots", T::Int, 9, 0.f, ""},
        {std::string("nul\0key", 7), T::Int, 10, 0.f, ""},
        {"version", T::Int, 99, 0.f, ""},  // names of the file's own fields are ordinary keys
        {"entries", T::String, 0, 0.f, "not the real entries"},
    };
}

void Store(Preferences& preferences, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        switch (e.type) {
            case Entry::Type::Int: preferences.SetInt(e.key, e.i); break;
            case Entry::Type::Float: preferences.SetFloat(e.key, e.f); break;
            case Entry::Type::String: preferences.SetString(e.key, e.s); break;
        }
    }
}

void ExpectHolds(const Preferences& preferences, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        SCOPED_TRACE("key \"" + e.key + "\"");
        ASSERT_TRUE(preferences.HasKey(e.key));
        switch (e.type) {
            case Entry::Type::Int:
                EXPECT_EQ(preferences.GetInt(e.key, -1), e.i);
                EXPECT_EQ(preferences.GetFloat(e.key, -1.f), -1.f);
                break;
            case Entry::Type::Float:
                EXPECT_EQ(Bits(preferences.GetFloat(e.key, -1.f)), Bits(e.f));
                EXPECT_EQ(preferences.GetInt(e.key, -1), -1);
                break;
            case Entry::Type::String:
                EXPECT_EQ(preferences.GetString(e.key, "fallback"), e.s);
                EXPECT_EQ(preferences.GetInt(e.key, -1), -1);
                break;
        }
    }
}

TEST_F(PreferencesTest, AllThreeTypesRoundTripThroughTheFile) {
    const std::vector<Entry> entries = MixedEntries();
    {
        Preferences preferences(file_);
        Store(preferences, entries);
        ASSERT_TRUE(preferences.Save());
    }
    const Preferences reloaded(file_);
    ExpectHolds(reloaded, entries);
    EXPECT_EQ(reloaded.ToJson().size(), entries.size());
    EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Preferences"));
    EXPECT_FALSE(Log::Contains(LogLevel::Error, "Preferences"));
}

TEST_F(PreferencesTest, FloatsRoundTripBitForBit) {
    // A spread of bit patterns over every exponent, subnormals included.
    std::vector<float> values;
    std::uint32_t state = 12345;
    for (int i = 0; i < 3000; ++i) {
        state = state * 1664525u + 1013904223u;
        const float value = std::bit_cast<float>(state);
        if (std::isfinite(value)) values.push_back(value);
    }
    {
        Preferences preferences(file_);
        for (std::size_t i = 0; i < values.size(); ++i) preferences.SetFloat("f" + std::to_string(i), values[i]);
        ASSERT_TRUE(preferences.Save());
    }
    const Preferences reloaded(file_);
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(Bits(reloaded.GetFloat("f" + std::to_string(i))), Bits(values[i])) << values[i];
    }
}

TEST_F(PreferencesTest, NaNStaysNaN) {
    {
        Preferences preferences(file_);
        preferences.SetFloat("nan", std::nanf(""));
        ASSERT_TRUE(preferences.Save());
    }
    EXPECT_TRUE(std::isnan(Preferences(file_).GetFloat("nan", 1.f)));
}

TEST_F(PreferencesTest, FileHoldsAVersionAndTypedEntries) {
    Preferences preferences(file_);
    preferences.SetInt("Stars", 120);
    preferences.SetFloat("Volume", 0.5f);
    preferences.SetString("Name", "Gruff");
    ASSERT_TRUE(preferences.Save());

    const nlohmann::json saved = nlohmann::json::parse(ReadFile(file_));
    EXPECT_EQ(saved["version"], 1);
    const nlohmann::json& entries = saved["entries"];
    EXPECT_EQ(entries["Stars"]["type"], "int");
    EXPECT_TRUE(entries["Stars"]["value"].is_number_integer());
    EXPECT_EQ(entries["Stars"]["value"], 120);
    EXPECT_EQ(entries["Volume"]["type"], "float");
    EXPECT_TRUE(entries["Volume"]["value"].is_number_float());
    EXPECT_EQ(entries["Name"]["type"], "string");
    EXPECT_EQ(entries["Name"]["value"], "Gruff");
}

TEST_F(PreferencesTest, ReadsAHandWrittenStore) {
    WriteFile(file_, R"({"version": 1, "entries": {
        "Stars":  {"type": "int",    "value": -120},
        "Volume": {"type": "float",  "value": 0.25},
        "Whole":  {"type": "float",  "value": 2},
        "Largest": {"type": "float", "value": 3.4028235e38},
        "Name":   {"type": "string", "value": "Gr\u00fcff"}}})");
    const Preferences preferences(file_);
    EXPECT_EQ(preferences.GetInt("Stars"), -120);
    EXPECT_EQ(preferences.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(preferences.GetFloat("Whole"), 2.f);
    // The largest float as it is usually printed, a hair above it as a double.
    EXPECT_EQ(preferences.GetFloat("Largest"), FLT_MAX);
    EXPECT_EQ(preferences.GetString("Name"), "Gr\xC3\xBC" "ff");
    EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Preferences"));
}

TEST_F(PreferencesTest, ReadingAsAnotherTypeGivesTheFallback) {
    Preferences preferences;
    preferences.SetInt("int", 5);
    preferences.SetFloat("float", 5.f);
    preferences.SetString("string", "5");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"int", 5, -1.f, "fallback"},
        {"float", -1, 5.f, "fallback"},
        {"string", -1, -1.f, "5"},
        {"missing", -1, -1.f, "fallback"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(preferences.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(preferences.GetFloat(c.key, -1.f), c.asFloat) << c.key;
        EXPECT_EQ(preferences.GetString(c.key, "fallback"), c.asString) << c.key;
    }
    EXPECT_EQ(preferences.GetInt("missing"), 0);
    EXPECT_EQ(preferences.GetFloat("missing"), 0.f);
    EXPECT_EQ(preferences.GetString("missing"), "");
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheValue) {
    Preferences preferences(file_);
    preferences.SetInt("key", 3);
    preferences.SetString("key", "three");
    EXPECT_EQ(preferences.GetInt("key", -1), -1);
    EXPECT_EQ(preferences.GetString("key"), "three");
    preferences.SetFloat("key", 3.5f);
    EXPECT_EQ(preferences.GetString("key", "none"), "none");
    EXPECT_EQ(preferences.GetFloat("key"), 3.5f);
    ASSERT_TRUE(preferences.Save());

    const Preferences reloaded(file_);
    EXPECT_EQ(reloaded.GetFloat("key"), 3.5f);
    EXPECT_EQ(reloaded.GetInt("key", -1), -1);
    EXPECT_EQ(reloaded.ToJson().size(), 1u);
}

TEST_F(PreferencesTest, HasKeyDeleteKeyAndDeleteAll) {
    Preferences preferences(file_);
    EXPECT_FALSE(preferences.HasKey("a"));
    preferences.SetInt("a", 1);
    preferences.SetFloat("b", 2.f);
    preferences.SetString("c", "3");
    EXPECT_TRUE(preferences.HasKey("a"));
    EXPECT_TRUE(preferences.HasKey("b"));
    EXPECT_TRUE(preferences.HasKey("c"));
    EXPECT_FALSE(preferences.HasKey("A"));  // keys are case-sensitive

    preferences.DeleteKey("b");
    preferences.DeleteKey("never there");
    EXPECT_FALSE(preferences.HasKey("b"));
    EXPECT_EQ(preferences.GetFloat("b", 9.f), 9.f);
    EXPECT_TRUE(preferences.HasKey("a"));
    ASSERT_TRUE(preferences.Save());
    {
        const Preferences reloaded(file_);
        EXPECT_TRUE(reloaded.HasKey("a"));
        EXPECT_FALSE(reloaded.HasKey("b"));
        EXPECT_TRUE(reloaded.HasKey("c"));
    }

    preferences.DeleteAll();
    EXPECT_FALSE(preferences.HasKey("a"));
    EXPECT_FALSE(preferences.HasKey("c"));
    ASSERT_TRUE(preferences.Save());
    EXPECT_TRUE(Preferences(file_).ToJson().empty());
}

TEST_F(PreferencesTest, WritesStayInMemoryUntilSave) {
    Preferences preferences(file_);
    preferences.SetInt("saved", 1);
    ASSERT_TRUE(preferences.Save());
    preferences.SetInt("unsaved", 2);
    preferences.SetInt("saved", 3);

    const Preferences onDisk(file_);
    EXPECT_EQ(onDisk.GetInt("saved"), 1);
    EXPECT_FALSE(onDisk.HasKey("unsaved"));
}

TEST_F(PreferencesTest, MissingFileIsAnEmptyStoreAndSaveCreatesDirectories) {
    const fs::path nested = dir_ / "deeper" / "still" / "preferences.json";
    Preferences preferences(nested);
    EXPECT_EQ(preferences.file(), nested);
    EXPECT_TRUE(preferences.ToJson().empty());
    EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Preferences"));
    preferences.SetString("k", "v");
    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(nested).GetString("k"), "v");
    EXPECT_EQ(FileNamesIn(nested.parent_path()), std::set<std::string>{"preferences.json"});  // no temp left
}

TEST_F(PreferencesTest, MemoryOnlyStoreSavesNothing) {
    Preferences preferences;
    EXPECT_TRUE(preferences.file().empty());
    preferences.SetInt("k", 1);
    EXPECT_TRUE(preferences.Save());
    EXPECT_TRUE(FileNamesIn(dir_).empty());
    EXPECT_EQ(preferences.GetInt("k"), 1);
}

TEST_F(PreferencesTest, LoadReplacesUnsavedWritesWithTheFile) {
    Preferences preferences(file_);
    preferences.SetInt("k", 1);
    ASSERT_TRUE(preferences.Save());
    preferences.SetInt("k", 2);
    preferences.SetInt("extra", 3);
    EXPECT_TRUE(preferences.Load());
    EXPECT_EQ(preferences.GetInt("k"), 1);
    EXPECT_FALSE(preferences.HasKey("extra"));
}

// ---------------------------------------------------------------- the save under faults

// Hands every file-system call of the store on to the system and notes it. A
// test can look at the disk before each call, make one call fail as a full or
// broken disk would (EIO, nothing done), or stop the program at one call as a
// phone that runs out of battery would: in a child process by killing it
// there, or in this one by cutting off every call from there on.
class WatchedCalls : public platform::PreferencesFileCalls {
public:
    struct Call {
        std::string what;  // "open", "read", "write", "fsync", "close", "rename", "unlink"
        std::string path;  // the file it works on; for a rename, the one renamed
        std::string to;    // a rename's new name
        bool changesDisk = false;  // opens to write or create, writes, renames, removes
    };

    // Runs before each call goes on; `index` counts the calls since Forget().
    std::function<void(std::size_t index, const Call& call)> before;
    std::optional<std::size_t> failAt;
    std::optional<std::size_t> killAt;
    // From this call on nothing reaches the disk, as after a kill there; only
    // the files are closed, as the system closes a killed program's.
    std::optional<std::size_t> cutAt;
    std::size_t killAfterBytes = 0;  // of a write killed or cut at: what reaches the file first
    // Flushes report success without waiting for the disk: what a later read
    // sees is the same, only a power cut would tell.
    bool skipFlushes = false;

    const std::vector<Call>& calls() const { return calls_; }
    void Forget() { calls_.clear(); }

    int Open(const char* path, int flags, mode_t mode) override {
        const bool changes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
        if (Intercept({"open", path, {}, changes})) return -1;
        const int fd = PreferencesFileCalls::Open(path, flags, mode);
        if (fd >= 0) open_[fd] = path;
        return fd;
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        if (Intercept({"read", PathOf(fd), {}, false})) return -1;
        return PreferencesFileCalls::Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        const auto lastBytes = [&] { PreferencesFileCalls::Write(fd, data, std::min(size, killAfterBytes)); };
        if (Intercept({"write", PathOf(fd), {}, true}, lastBytes)) return -1;
        return PreferencesFileCalls::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        if (Intercept({"fsync", PathOf(fd), {}, false})) return -1;
        return skipFlushes ? 0 : PreferencesFileCalls::Fsync(fd);
    }
    int Close(int fd) override {
        const bool fails = Intercept({"close", PathOf(fd), {}, false});
        open_.erase(fd);
        // A failing close still frees the descriptor, as the system's does.
        const int result = PreferencesFileCalls::Close(fd);
        if (!fails) return result;
        errno = EIO;
        return -1;
    }
    int Rename(const char* from, const char* to) override {
        if (Intercept({"rename", from, to, true})) return -1;
        return PreferencesFileCalls::Rename(from, to);
    }
    int Unlink(const char* path) override {
        if (Intercept({"unlink", path, {}, true})) return -1;
        return PreferencesFileCalls::Unlink(path);
    }

private:
    // True when the call is to fail.
    bool Intercept(Call call, const std::function<void()>& lastWords = {}) {
        const std::size_t index = calls_.size();
        calls_.push_back(std::move(call));
        if (before) before(index, calls_.back());
        if (killAt == index || cutAt == index) {
            if (lastWords) lastWords();
            if (killAt == index) ::raise(SIGKILL);
            cut_ = true;
        }
        if (!cut_ && failAt != index) return false;
        errno = EIO;
        return true;
    }
    std::string PathOf(int fd) const {
        const auto it = open_.find(fd);
        return it == open_.end() ? "?" : it->second;
    }

    std::vector<Call> calls_;
    std::map<int, std::string> open_;
    bool cut_ = false;
};

// A store saved once, then changed and saved again, the second save watched.
class PreferencesSaveTest : public PreferencesTest {
protected:
    // The store before the save under test, written afresh.
    void SaveOldStore() {
        Preferences old(file_);
        old.DeleteAll();
        Store(old, MixedEntries());
        ASSERT_TRUE(old.Save());
        oldBytes_ = ReadFile(file_);
        ASSERT_FALSE(oldBytes_.empty());
    }
    // The change the save under test is to write; longer than the old store.
    static void Change(Preferences& preferences) {
        preferences.SetString("Sarma", "changed, then saved");
        preferences.SetInt("New", 1);
        for (int i = 0; i < 50; ++i) preferences.SetInt("padding" + std::to_string(i), i);
    }
    void ExpectOldStore() {
        EXPECT_EQ(ReadFile(file_), oldBytes_);
        const Preferences restarted(file_);
        ExpectHolds(restarted, MixedEntries());
        EXPECT_FALSE(restarted.HasKey("New"));
    }
    void ExpectNewStore() {
        const Preferences restarted(file_);
        EXPECT_EQ(restarted.GetString("Sarma"), "changed, then saved");
        EXPECT_EQ(restarted.GetInt("New"), 1);
    }
    void ExpectOnlyTheStore() { EXPECT_EQ(FileNamesIn(dir_), std::set<std::string>{"preferences.json"}); }

    // Loads the store through `watched`, changes it and saves it; `watched`
    // sees the save's calls only, with what `arm` set on it after the load.
    bool SaveChange(WatchedCalls& watched, const std::function<void(WatchedCalls&)>& arm = {}) {
        Preferences preferences(file_, watched);
        Change(preferences);
        watched.Forget();
        if (arm) arm(watched);
        return preferences.Save();
    }

    // The calls of a save that goes through, and the place of the rename that
    // puts the new store in place among them.
    struct RecordedSave {
        std::vector<WatchedCalls::Call> calls;
        std::size_t rename;
    };
    RecordedSave RecordSave() {
        SaveOldStore();
        WatchedCalls watched;
        EXPECT_TRUE(SaveChange(watched));
        newBytes_ = ReadFile(file_);
        RecordedSave save{watched.calls(), watched.calls().size()};
        for (std::size_t i = 0; i < save.calls.size() && save.rename == save.calls.size(); ++i) {
            if (save.calls[i].what == "rename" && save.calls[i].to == file_.string()) save.rename = i;
        }
        EXPECT_LT(save.rename, save.calls.size()) << "the save renames nothing over the store";
        return save;
    }

    // Runs `run` in a child process, which is to be killed inside it.
    static void RunKilled(const std::function<void()>& run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            run();
            ::_exit(0);  // the kill did not come
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
    }

    std::string oldBytes_;
    std::string newBytes_;
};

// Until the rename the old store is there byte for byte, and the only file
// the save writes is a temporary file of its own beside the store.
TEST_F(PreferencesSaveTest, ReplacesTheStoreOnlyByRenamingANewFileOverIt) {
    SaveOldStore();
    std::string temp;
    bool renamed = false;
    const auto watch = [&](std::size_t, const WatchedCalls::Call& call) {
        if (renamed) return;
        EXPECT_EQ(ReadFile(file_), oldBytes_) << "the store changed before the " << call.what << " of " << call.path;
        if (call.what == "rename" && call.to == file_.string()) {
            EXPECT_EQ(call.path, temp) << "renamed over the store";
            renamed = true;
            return;
        }
        if (!call.changesDisk) return;
        if (temp.empty()) temp = call.path;
        EXPECT_EQ(call.path, temp) << call.what << " before the rename";
        EXPECT_NE(call.path, file_.string()) << call.what << " of the store itself before the rename";
    };

    WatchedCalls watched;
    ASSERT_TRUE(SaveChange(watched, [&](WatchedCalls& w) { w.before = watch; }));

    EXPECT_TRUE(renamed) << "the new store was not renamed into place";
    EXPECT_EQ(fs::path(temp).parent_path(), file_.parent_path()) << temp;  // one file system for the rename
    ExpectNewStore();
    ExpectOnlyTheStore();
}

// A call that fails, as on a full or broken disk: up to the rename the save
// reports the failure, takes its temporary file away and the old store reads
// as before; after it, the new store is in place.
TEST_F(PreferencesSaveTest, AFailureAtAnyCallLeavesTheOldStoreReadable) {
    const auto [calls, rename] = RecordSave();

    for (std::size_t at = 0; at < calls.size(); ++at) {
        SCOPED_TRACE("the " + calls[at].what + " of " + calls[at].path + " fails");
        SaveOldStore();
        Log::Clear();
        WatchedCalls watched;
        const bool saved = SaveChange(watched, [at](WatchedCalls& w) { w.failAt = at; });

        if (at <= rename) {
            EXPECT_FALSE(saved);
            EXPECT_TRUE(Log::Contains(LogLevel::Error, file_.string()));
            ExpectOldStore();
        } else {
            EXPECT_TRUE(saved);  // only making the rename itself durable failed
            ExpectNewStore();
        }
        ExpectOnlyTheStore();
    }
}

// A process killed at any call of the save, or partway through its write,
// leaves the old store whole (or, once renamed, the new one); the next start
// reads it and removes the temporary file the killed save left.
TEST_F(PreferencesSaveTest, AKilledSaveLeavesAWholeStoreAndTheNextStartClearsUp) {
    const auto [calls, rename] = RecordSave();

    struct Kill {
        std::size_t at;
        std::size_t bytes;  // of the write
    };
    std::vector<Kill> kills;
    for (std::size_t at = 0; at < calls.size(); ++at) {
        kills.push_back({at, 0});
        if (calls[at].what != "write") continue;
        for (std::size_t bytes : {std::size_t{1}, std::size_t{17}, newBytes_.size() / 2, newBytes_.size() - 1,
                                  newBytes_.size()}) {
            kills.push_back({at, bytes});
        }
    }
    for (const Kill& kill : kills) {
        SCOPED_TRACE("killed at the " + calls[kill.at].what + " of " + calls[kill.at].path + " after " +
                     std::to_string(kill.bytes) + " bytes");
        SaveOldStore();
        Log::Clear();
        RunKilled([&] {
            WatchedCalls watched;
            SaveChange(watched, [&kill](WatchedCalls& w) {
                w.killAt = kill.at;
                w.killAfterBytes = kill.bytes;
            });
        });

        if (kill.at <= rename) {
            ExpectOldStore();
        } else {
            EXPECT_EQ(ReadFile(file_), newBytes_);
            ExpectNewStore();
        }
        ExpectOnlyTheStore();
        EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Preferences"));
    }
}

// Runs of the game stopped while they save, one after another, each starting
// where the last one left off: however many, no temporary file piles up. (One
// process plays every run, cut off where the kill would come; the killed
// child processes above show that a real kill leaves the same.)
TEST_F(PreferencesSaveTest, AThousandKilledSavesLeaveNoTemporaryFileBehind) {
    const auto [calls, rename] = RecordSave();
    SaveOldStore();

    int lastWhole = -1;  // the last run whose save was renamed into place
    for (int run = 0; run < 1000; ++run) {
        const std::size_t at = static_cast<std::size_t>(run) % calls.size();
        {
            WatchedCalls watched;
            Preferences preferences(file_, watched);  // the run's start
            preferences.SetInt("run", run);
            watched.Forget();
            watched.cutAt = at;
            watched.killAfterBytes = static_cast<std::size_t>(run) % oldBytes_.size();
            watched.skipFlushes = true;  // a thousand of them only test the disk's patience
            preferences.Save();
        }
        if (at > rename) lastWhole = run;
        ASSERT_LE(FileNamesIn(dir_).size(), 2u) << "after run " << run;  // the store and this run's leftover
    }

    const Preferences next(file_);
    ExpectOnlyTheStore();
    ExpectHolds(next, MixedEntries());
    EXPECT_EQ(next.GetInt("run", -1), lastWhole);
}

// Loading removes what saves of this store left, and nothing else: not the
// store, not another program's save in progress, not files that only look alike.
TEST_F(PreferencesSaveTest, LoadingRemovesOnlyTheStoresOwnLeftovers) {
    SaveOldStore();
    // No process can have these ids (Linux gives out ids below 2^22).
    const std::string ended = "4194304";
    const std::string own = std::to_string(::getpid());
    const std::set<std::string> leftovers{
        "preferences.json." + ended + ".0.tmp",
        "preferences.json." + ended + ".12.tmp",
        "preferences.json.99999999999.0.tmp",
        "preferences.json." + own + ".3.tmp",
    };
    const std::set<std::string> others{
        "preferences.json.1.0.tmp",  // process 1 is always running: its save may be under way
        "preferences.json.tmp",
        "preferences.json..0.tmp",
        "preferences.json." + ended + ".tmp",
        "preferences.json." + ended + ".0.tmp.bak",
        "preferences.json.-5.0.tmp",
        "preferences.json." + ended + ".x.tmp",
        "preferences.json." + ended + ".0.TMP",
        "preferences.json.unreadable",
        "other.json." + ended + ".0.tmp",
        "xpreferences.json." + ended + ".0.tmp",
        "target.txt",
    };
    for (const std::string& name : leftovers) WriteFile(dir_ / name, "{\"version\":1,");
    for (const std::string& name : others) WriteFile(dir_ / name, "keep");
    // A folder and a link of the pattern are not files a save writes.
    fs::create_directory(dir_ / ("preferences.json." + ended + ".1.tmp"));
    WriteFile(dir_ / ("preferences.json." + ended + ".1.tmp") / "inside", "keep");
    fs::create_symlink(dir_ / "target.txt", dir_ / ("preferences.json." + ended + ".2.tmp"));

    WatchedCalls watched;
    const Preferences loaded(file_, watched);

    ExpectHolds(loaded, MixedEntries());
    EXPECT_EQ(ReadFile(file_), oldBytes_);
    std::set<std::string> removed;
    for (const WatchedCalls::Call& call : watched.calls()) {
        if (call.what == "unlink") removed.insert(fs::path(call.path).filename().string());
        EXPECT_TRUE(call.what == "unlink" || !call.changesDisk) << call.what << " " << call.path;
    }
    EXPECT_EQ(removed, leftovers);
    std::set<std::string> kept = others;
    kept.insert({"preferences.json", "preferences.json." + ended + ".1.tmp", "preferences.json." + ended + ".2.tmp"});
    EXPECT_EQ(FileNamesIn(dir_), kept);
    EXPECT_EQ(ReadFile(dir_ / "target.txt"), "keep");
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "removed 4 temporary file"));
    EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Preferences"));
}

TEST_F(PreferencesTest, FailedSaveLeavesNoTemporaryFile) {
    Preferences preferences(file_);
    preferences.SetInt("k", 1);
    // A directory where the file should be makes the final rename fail.
    fs::create_directories(file_ / "occupied");
    EXPECT_FALSE(preferences.Save());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, file_.string()));
    EXPECT_EQ(FileNamesIn(dir_), std::set<std::string>{"preferences.json"});
    EXPECT_TRUE(fs::is_directory(file_ / "occupied"));
}

TEST_F(PreferencesTest, SaveFailsWhenTheDirectoryCannotBeMade) {
    WriteFile(dir_ / "plain-file", "x");
    Preferences preferences(dir_ / "plain-file" / "preferences.json");
    preferences.SetInt("k", 1);
    EXPECT_FALSE(preferences.Save());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "plain-file"));
    EXPECT_EQ(ReadFile(dir_ / "plain-file"), "x");
}

TEST_F(PreferencesTest, ADirectoryGivenAsTheStoreIsNeitherMovedNorWritten) {
    const auto folder = dir_ / "Documents";
    std::filesystem::create_directories(folder);
    WriteFile(folder / "letter.txt", "keep me");
    Preferences preferences(folder);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "not a file"));
    preferences.SetInt("k", 1);
    preferences.Save();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(ReadFile(folder / "letter.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Documents.unreadable"));
    EXPECT_EQ(preferences.GetInt("k"), 1);  // the game goes on with a store in memory
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"truncated JSON", R"({"version":1,"entries":{"Stars":{"type":"int","val)"},
        {"not JSON", "Stars=120\n"},
        {"binary", std::string("\x00\xFF\xFE garbage \x01", 14)},
        {"invalid UTF-8", "{\"version\":1,\"entries\":{\"k\":{\"type\":\"string\",\"value\":\"\xC3\"}}}"},
        {"an array", "[1, 2, 3]"},
        {"no version", R"({"entries":{}})"},
        {"a newer version", R"({"version":2,"entries":{}})"},
        {"no entries", R"({"version":1})"},
        {"entries not an object", R"({"version":1,"entries":[]})"},
        {"entry not an object", R"({"version":1,"entries":{"k":5}})"},
        {"entry without a value", R"({"version":1,"entries":{"k":{"type":"int"}}})"},
        {"unknown type", R"({"version":1,"entries":{"k":{"type":"bool","value":true}}})"},
        {"int that is a fraction", R"({"version":1,"entries":{"k":{"type":"int","value":1.5}}})"},
        {"int too big", R"({"version":1,"entries":{"k":{"type":"int","value":2147483648}}})"},
        {"int too small", R"({"version":1,"entries":{"k":{"type":"int","value":-2147483649}}})"},
        {"float that is text", R"({"version":1,"entries":{"k":{"type":"float","value":"fast"}}})"},
        // Numbers no float can hold: refused, not read as infinity.
        {"float beyond the largest float", R"({"version":1,"entries":{"k":{"type":"float","value":3.5e38}}})"},
        {"float below the lowest float", R"({"version":1,"entries":{"k":{"type":"float","value":-1e39}}})"},
        {"float beyond any number", R"({"version":1,"entries":{"k":{"type":"float","value":1e400}}})"},
        {"float integer beyond the largest float",
         R"({"version":1,"entries":{"k":{"type":"float","value":)" + std::string(40, '9') + "}}}"},
        {"string that is a number", R"({"version":1,"entries":{"k":{"type":"string","value":5}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::Clear();
        WriteFile(file_, c.content);
        const fs::path aside = dir_ / "preferences.json.unreadable";

        Preferences preferences(file_);
        EXPECT_TRUE(preferences.ToJson().empty());
        EXPECT_FALSE(preferences.HasKey("k"));
        EXPECT_FALSE(fs::exists(file_));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), c.content);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, file_.string()));
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, aside.string()));

        // Saving makes a fresh store and leaves the kept file alone.
        preferences.SetInt("fresh", 1);
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(ReadFile(aside), c.content);
        EXPECT_EQ(Preferences(file_).GetInt("fresh"), 1);
        fs::remove(aside);
    }
}

TEST_F(PreferencesTest, EachUnreadableFileGetsItsOwnName) {
    const std::string contents[] = {"first broken", "second broken", "third broken", "fourth broken"};
    for (const std::string& content : contents) {
        WriteFile(file_, content);
        Preferences preferences(file_);
        preferences.SetInt("k", 1);
        ASSERT_TRUE(preferences.Save());
    }
    EXPECT_EQ(ReadFile(dir_ / "preferences.json.unreadable"), "first broken");
    EXPECT_EQ(ReadFile(dir_ / "preferences.json.unreadable.1"), "second broken");
    EXPECT_EQ(ReadFile(dir_ / "preferences.json.unreadable.2"), "third broken");
    EXPECT_EQ(ReadFile(dir_ / "preferences.json.unreadable.3"), "fourth broken");
    EXPECT_EQ(Preferences(file_).GetInt("k"), 1);
}

TEST_F(PreferencesTest, ToJsonListsValuesByTypeWithSortedKeys) {
    Preferences preferences;
    preferences.SetString("c", "text");
    preferences.SetInt("b", -2);
    preferences.SetFloat("a", 1.5f);
    preferences.SetFloat("d", 2.f);
    const nlohmann::json json = preferences.ToJson();
    EXPECT_EQ(json.dump(), R"({"a":1.5,"b":-2,"c":"text","d":2.0})");
    EXPECT_TRUE(json["b"].is_number_integer());
    EXPECT_TRUE(json["d"].is_number_float());
    EXPECT_TRUE(Preferences().ToJson().is_object());
}

// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PreferencesDefaultFile, FollowsXdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(Preferences::DefaultFile("Gruffwhisk"), fs::path("/srv/data/Gruffwhisk/preferences.json"));
    }
    {
        ScopedEnv data("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
        EXPECT_EQ(Preferences::DefaultFile("Gruffwhisk"),
                  fs::path("/home/player/.local/share/Gruffwhisk/preferences.json"));
    }
    {
        ScopedEnv data("XDG_DATA_HOME", "");
        EXPECT_EQ(Preferences::DefaultFile("Gruffwhisk"),
                  fs::path("/home/player/.local/share/Gruffwhisk/preferences.json"));
    }
    {
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Preferences::DefaultFile("Gruffwhisk"),
                  fs::path("/home/player/.local/share/Gruffwhisk/preferences.json"));
    }
}

}  // namespace
