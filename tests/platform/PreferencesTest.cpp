#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        "Name":   {"type": "string", "value": "Gr\u00fcff"}}})");
    const Preferences preferences(file_);
    EXPECT_EQ(preferences.GetInt("Stars"), -120);
    EXPECT_EQ(preferences.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(preferences.GetFloat("Whole"), 2.f);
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

// A crash at any byte of the write leaves the previous store whole, and the
// partial temporary file it leaves behind does not disturb the next start.
TEST_F(PreferencesTest, SaveInterruptedMidWriteLeavesThePreviousStoreWhole) {
    const std::vector<Entry> before = MixedEntries();
    Preferences previous(file_);
    Store(previous, before);
    ASSERT_TRUE(previous.Save());
    const std::string savedBytes = ReadFile(file_);
    ASSERT_FALSE(savedBytes.empty());

    // The next store is longer than the last, so some cut points fall past its end.
    const std::size_t cuts[] = {0, 1, 17, savedBytes.size() / 2, savedBytes.size() - 1, savedBytes.size(),
                                savedBytes.size() * 3};
    for (std::size_t cut : cuts) {
        SCOPED_TRACE("interrupted after " + std::to_string(cut) + " bytes");
        Preferences preferences(file_);
        preferences.SetString("Sarma", "changed, then lost in the crash");
        preferences.SetInt("New", 1);
        for (int i = 0; i < 50; ++i) preferences.SetInt("padding" + std::to_string(i), i);
        preferences.SetSaveInterruptForTest(cut);
        EXPECT_FALSE(preferences.Save());

        EXPECT_EQ(ReadFile(file_), savedBytes);
        const Preferences restarted(file_);
        ExpectHolds(restarted, before);
        EXPECT_FALSE(restarted.HasKey("New"));
    }
    // Each crash left its temporary file; none of them was taken for the store.
    EXPECT_GT(FileNamesIn(dir_).size(), 1u);
    EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Preferences"));

    // The seam is spent: the next save goes through and later starts see it.
    Preferences resumed(file_);
    resumed.SetInt("New", 2);
    ASSERT_TRUE(resumed.Save());
    EXPECT_EQ(Preferences(file_).GetInt("New"), 2);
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
