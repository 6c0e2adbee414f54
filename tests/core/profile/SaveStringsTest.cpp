/*
 * Pins down how upgrade levels and the purse become '#'-separated text in the preferences and come
 * back again. Encoding shifts each field by a fixed amount for its position, and decoding parses
 * the fields and undoes the shift, giving an empty optional when the record is malformed. The
 * format tests fix the exact text, since a round trip alone would still pass if both directions
 * changed together. Further groups cover bad records, the limits of int, the storage keys and the
 * balance lookup at levels outside the tables.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/BalanceTables.h"
#include "core/profile/SaveStrings.h"
#include "platform/Harness.h"
#include "tests/ParamNames.h"
#include "tests/core/profile/ProfilePrinters.h"

namespace {

using gw::DecodePurse;
using gw::DecodeUpgradeLevels;
using gw::EncodePurse;
using gw::EncodeUpgradeLevels;
using gw::Purse;
using gw::UpgradeLevels;

// The stored text of every level at 0: the twelve addends in record order.
constexpr const char* kAllZeroLevels = "2#2#3#5#7#11#13#17#19#23#29#31";

// ---------------------------------------------------------------------------
// One field

struct FieldCase {
    const char* text;
    // Empty means the text must be refused; a refused field is thus distinct from a valid 0.
    std::optional<int> value;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class RecordFieldTest : public testing::TestWithParam<FieldCase> {};

// The whole text has to be a number: an optional minus, then digits, with nothing before or after.
TEST_P(RecordFieldTest, ParsesOnlyPlainDecimalIntegers) {
    EXPECT_EQ(gw::ParseRecordField(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Both ends of int are accepted and the next value past each is refused. Leading zeros stay
// decimal, so "007" is 7. GoogleTest allows only letters, digits and underscores in case names, so
// a text such as "--1" can't serve as one unchanged.
INSTANTIATE_TEST_SUITE_P(Fields, RecordFieldTest,
                         testing::Values(FieldCase{"0", 0}, FieldCase{"42", 42}, FieldCase{"-41", -41},
                                         FieldCase{"007", 7}, FieldCase{"2147483647", INT_MAX},
                                         FieldCase{"-2147483648", INT_MIN}, FieldCase{"2147483648", std::nullopt},
                                         FieldCase{"-2147483649", std::nullopt},
                                         FieldCase{"99999999999999999999", std::nullopt},
                                         FieldCase{"", std::nullopt}, FieldCase{"-", std::nullopt},
                                         FieldCase{"+5", std::nullopt}, FieldCase{" 5", std::nullopt},
                                         FieldCase{"5 ", std::nullopt}, FieldCase{"5x", std::nullopt},
                                         FieldCase{"0x1A", std::nullopt}, FieldCase{"1e3", std::nullopt},
                                         FieldCase{"--1", std::nullopt}, FieldCase{"1.5", std::nullopt}),
                         [](const auto& row) { return "text_" + test_names::Spelled(row.param.text); });

// ---------------------------------------------------------------------------
// Stored text: what players' records hold, so it must never drift.

TEST(SaveStringsFormat, UpgradeRecordStoresEachLevelPlusItsPositionsAddendInRecordOrder) {
    // With every level at 0 the text is the addends themselves, which also shows that a default
    // record means level 0 throughout.
    EXPECT_EQ(EncodeUpgradeLevels(UpgradeLevels{}), kAllZeroLevels);

    // Mostly different levels make a swapped position visible. Health 1 plus 2 is stored as 3,
    // tesla 10 plus 23 as 33, and blades 0 plus 29 as 29.
    const UpgradeLevels levels{.healthLvl = 1, .armorLvl = 2, .mainGunLvl = 3, .wingGunLvl = 4,
                               .sideGunLvl = 5, .magnetLvl = 6, .shieldLvl = 7, .doubleStarsLvl = 8,
                               .laserLvl = 9, .teslaLvl = 10, .bladesLvl = 0, .bombLvl = 10};
    EXPECT_EQ(EncodeUpgradeLevels(levels), "3#4#6#9#12#17#20#25#28#33#29#41");
}

TEST(SaveStringsFormat, PurseRecordShiftsStarsUpHighScoreDownAndCountsUp) {
    // Stars gain 37, so 120 becomes 157. The high score loses 41, so 0 becomes -41. The four
    // charges gain 5 each, turning 1, 2, 3, 4 into 6, 7, 8, 9.
    const Purse purse{.stars = 120, .highScore = 0, .laser = 1, .tesla = 2, .blades = 3, .bomb = 4};
    EXPECT_EQ(EncodePurse(purse), "157#-41#6#7#8#9");
}

TEST(SaveStringsFormat, HighScoreZeroIsStoredNegativeAndReadsBackAsZero) {
    const std::string text = EncodePurse(Purse{.stars = 10});
    // The text here is "47#-41#5#5#5#5", so the high score starts at index 3, just after the first
    // separator. The assertion below keeps that index inside the text before it is read.
    const std::size_t secondField = text.find('#') + 1;
    ASSERT_LT(secondField, text.size());
    EXPECT_EQ(text[secondField], '-') << text;
    ASSERT_TRUE(DecodePurse(text).has_value());
    EXPECT_EQ(DecodePurse(text)->highScore, 0);
}

// ---------------------------------------------------------------------------
// Round trips

struct LevelsCase {
    UpgradeLevels levels;
};

void PrintTo(const LevelsCase& c, std::ostream* os) { profile_print::Levels(c.levels, *os); }

class UpgradeRoundTripTest : public testing::TestWithParam<LevelsCase> {};

TEST_P(UpgradeRoundTripTest, DecodesWhatItEncodes) {
    const std::optional<UpgradeLevels> back = DecodeUpgradeLevels(EncodeUpgradeLevels(GetParam().levels));
    // Stops the test here on a failed decode, since reading the value of an empty optional is
    // undefined.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, GetParam().levels);
}

// Covers both ends of the level range, 0 and 10, in every position, then mixed records. In the
// third, neighbouring levels always differ, so a decoder that swapped two adjacent fields would
// fail.
INSTANTIATE_TEST_SUITE_P(
    Levels, UpgradeRoundTripTest,
    testing::Values(LevelsCase{UpgradeLevels{}},
                    LevelsCase{UpgradeLevels{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
                    LevelsCase{UpgradeLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}},
                    LevelsCase{UpgradeLevels{10, 0, 9, 1, 8, 2, 7, 3, 6, 4, 5, 5}}),
    test_names::FromPrinted{});

struct PurseCase {
    Purse purse;
};

void PrintTo(const PurseCase& c, std::ostream* os) { profile_print::Purse(c.purse, *os); }

class PurseRoundTripTest : public testing::TestWithParam<PurseCase> {};

TEST_P(PurseRoundTripTest, DecodesWhatItEncodes) {
    const std::optional<Purse> back = DecodePurse(EncodePurse(GetParam().purse));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, GetParam().purse);
}

// The last purse sits exactly on the edge of what survives a round trip: INT_MAX - 37 plus 37 is
// stored as INT_MAX, and INT_MIN + 41 minus 41 as INT_MIN. One step further and saturation would
// lose part of the value.
INSTANTIATE_TEST_SUITE_P(Purses, PurseRoundTripTest,
                         testing::Values(PurseCase{Purse{}}, PurseCase{Purse{.stars = 1, .highScore = 1}},
                                         PurseCase{Purse{.stars = 5000, .highScore = 40, .laser = 3}},
                                         PurseCase{Purse{.stars = 99999, .highScore = 123456, .laser = 7,
                                                         .tesla = 8, .blades = 9, .bomb = 10}},
                                         PurseCase{Purse{.stars = INT_MAX - 37, .highScore = INT_MIN + 41}}),
                         test_names::FromPrinted{});

// Only the first twelve fields of an upgrade record and the first six of a purse have to be
// numbers. What follows them may be any text, even a lone "-" that would be refused as a field.
TEST(SaveStringsDecode, IgnoresFieldsBeyondTheExpectedCount) {
    const auto levels = DecodeUpgradeLevels(std::string(kAllZeroLevels) + "#whatever#-");
    ASSERT_TRUE(levels.has_value());
    EXPECT_EQ(*levels, UpgradeLevels{});

    const auto purse = DecodePurse("37#-41#5#5#5#5#junk");
    ASSERT_TRUE(purse.has_value());
    EXPECT_EQ(*purse, Purse{});
}

// ---------------------------------------------------------------------------
// Malformed records read as missing

struct BadRecord {
    // Names the defect in the failure message, where the raw text alone would be hard to tell from
    // a good record.
    const char* why;
    std::string text;
};

void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.why; }

class BadUpgradeRecordTest : public testing::TestWithParam<BadRecord> {};

// One bad field discards the whole record; no partly filled levels come back.
TEST_P(BadUpgradeRecordTest, DoesNotDecode) {
    EXPECT_EQ(DecodeUpgradeLevels(GetParam().text), std::nullopt) << GetParam().why;
}

// Besides the syntax, each level must land in 0 to 10 once its addend is removed. A first field of
// 13 gives 13 - 2 = 11 and a last field of 42 gives 42 - 31 = 11, both too high, while a first
// field of 1 gives -1.
INSTANTIATE_TEST_SUITE_P(
    Records, BadUpgradeRecordTest,
    testing::Values(BadRecord{"empty", ""}, BadRecord{"eleven fields", "2#2#3#5#7#11#13#17#19#23#29"},
                    BadRecord{"one field", "2"}, BadRecord{"empty field", "2##3#5#7#11#13#17#19#23#29#31"},
                    BadRecord{"trailing separator instead of a twelfth", "2#2#3#5#7#11#13#17#19#23#29#"},
                    BadRecord{"not a number", "2#2#three#5#7#11#13#17#19#23#29#31"},
                    BadRecord{"trailing junk", "2#2#3#5#7#11#13#17#19#23#29#31x"},
                    BadRecord{"plus sign", "+2#2#3#5#7#11#13#17#19#23#29#31"},
                    BadRecord{"space", "2# 2#3#5#7#11#13#17#19#23#29#31"},
                    BadRecord{"overflow", "2#2#3#5#7#11#13#17#19#23#29#99999999999"},
                    BadRecord{"level 11", "13#2#3#5#7#11#13#17#19#23#29#31"},
                    BadRecord{"level 11 at the last position", "2#2#3#5#7#11#13#17#19#23#29#42"},
                    BadRecord{"level -1", "1#2#3#5#7#11#13#17#19#23#29#31"},
                    BadRecord{"far below range", "-2147483648#2#3#5#7#11#13#17#19#23#29#31"},
                    BadRecord{"other separator", "2,2,3,5,7,11,13,17,19,23,29,31"}),
                         test_names::FromPrinted{});

class BadPurseRecordTest : public testing::TestWithParam<BadRecord> {};

TEST_P(BadPurseRecordTest, DoesNotDecode) { EXPECT_EQ(DecodePurse(GetParam().text), std::nullopt) << GetParam().why; }

// These cases break the field count or the number syntax, not a value range: purse fields may
// decode to any int, as the stored extremes further down show. The overflow case is one past
// INT_MAX, so it already fails as a field.
INSTANTIATE_TEST_SUITE_P(Records, BadPurseRecordTest,
                         testing::Values(BadRecord{"empty", ""}, BadRecord{"five fields", "37#-41#5#5#5"},
                                         BadRecord{"best score only", "37#-41"},
                                         BadRecord{"not a number", "37#-41#5#five#5#5"},
                                         BadRecord{"trailing junk", "37#-41#5#5#5#5 "},
                                         BadRecord{"plus sign", "+37#-41#5#5#5#5"},
                                         BadRecord{"overflow", "37#-41#5#5#5#2147483648"},
                                         BadRecord{"empty field", "37##5#5#5#5"}),
                         test_names::FromPrinted{});

// ---------------------------------------------------------------------------
// Saturation

TEST(SaveStringsSaturation, AHugeBalanceIsHeldAtTheTopInsteadOfWrapping) {
    // Each of the three shifts would leave int, so the stored fields stop at its ends. Decoding
    // still removes the full shift, so stars come back as 2147483647 - 37 = 2147483610. The
    // charges left at 0 are stored as 5.
    const std::string text = EncodePurse(Purse{.stars = INT_MAX, .highScore = INT_MIN, .laser = INT_MAX});
    EXPECT_EQ(text, "2147483647#-2147483648#2147483647#5#5#5");
    const std::optional<Purse> back = DecodePurse(text);
    ASSERT_TRUE(back.has_value());
    // The addend's worth is lost at the very top, but the balance stays huge.
    EXPECT_EQ(back->stars, INT_MAX - gw::save_addends::kStars);
    EXPECT_EQ(back->highScore, INT_MIN + gw::save_addends::kHighScore);
    EXPECT_EQ(back->laser, INT_MAX - gw::save_addends::kCharges);
}

// The opposite direction: here undoing the shift would overflow. Taking 37 from INT_MIN stays at
// INT_MIN, and adding 41 to INT_MAX stays at INT_MAX, with the record still read as present.
TEST(SaveStringsSaturation, StoredExtremesDecodeWithoutWrapping) {
    const std::optional<Purse> back = DecodePurse("-2147483648#2147483647#-2147483648#0#0#0");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->stars, INT_MIN);
    EXPECT_EQ(back->highScore, INT_MAX);
    EXPECT_EQ(back->laser, INT_MIN);
}

struct SaturatingCase {
    int a;
    int b;
    int sum;
    // This is a minus b, so the order of the operands matters: 2 and 3 give -1.
    int difference;
};

void PrintTo(const SaturatingCase& c, std::ostream* os) { *os << c.a << " and " << c.b; }

class SaturatingArithmeticTest : public testing::TestWithParam<SaturatingCase> {};

TEST_P(SaturatingArithmeticTest, HoldsAtTheEndsOfInt) {
    EXPECT_EQ(gw::SaturatingAdd(GetParam().a, GetParam().b), GetParam().sum);
    EXPECT_EQ(gw::SaturatingSubtract(GetParam().a, GetParam().b), GetParam().difference);
}

// Signed overflow is undefined in C++, so the limit has to be caught before the operation. The
// last pair is the awkward one: 0 - INT_MIN is one past INT_MAX, and INT_MIN can't be negated
// first, so a subtraction built on adding -b would fail.
INSTANTIATE_TEST_SUITE_P(Values, SaturatingArithmeticTest,
                         testing::Values(SaturatingCase{2, 3, 5, -1}, SaturatingCase{INT_MAX, 1, INT_MAX, INT_MAX - 1},
                                         SaturatingCase{INT_MIN, -1, INT_MIN, INT_MIN + 1},
                                         SaturatingCase{INT_MIN, 1, INT_MIN + 1, INT_MIN},
                                         SaturatingCase{INT_MAX, -1, INT_MAX - 1, INT_MAX},
                                         SaturatingCase{0, INT_MIN, INT_MIN, INT_MAX}),
                         test_names::FromPrinted{});

// ---------------------------------------------------------------------------
// The store

TEST(SaveStringsStore, WritesUnderTheRecordKeysAndReadsBack) {
    platform::Harness h;
    const UpgradeLevels levels{.healthLvl = 4, .bombLvl = 9};
    const Purse purse{.stars = 300, .highScore = 1200, .bomb = 2};
    gw::WriteUpgradeRecord(h.prefs(), levels);
    gw::WritePurseRecord(h.prefs(), purse);

    // The keys are written out as literals because saved records are found by them; a renamed key
    // would leave existing records unread, and this check would fail.
    EXPECT_EQ(h.prefs().GetString("Sarma"), EncodeUpgradeLevels(levels));
    EXPECT_EQ(h.prefs().GetString("Uzengije"), EncodePurse(purse));
    EXPECT_EQ(gw::ReadUpgradeRecord(h.prefs()), levels);
    EXPECT_EQ(gw::ReadPurseRecord(h.prefs()), purse);
}

TEST(SaveStringsStore, AbsentOrWronglyTypedRecordsReadAsMissing) {
    platform::Harness h;
    EXPECT_EQ(gw::ReadUpgradeRecord(h.prefs()), std::nullopt);
    EXPECT_EQ(gw::ReadPurseRecord(h.prefs()), std::nullopt);

    // An int under a record's key must read as no record, just like an absent key, and not as text
    // to decode.
    h.prefs().SetInt("Sarma", 5);
    h.prefs().SetInt("Uzengije", 5);
    EXPECT_EQ(gw::ReadUpgradeRecord(h.prefs()), std::nullopt);
    EXPECT_EQ(gw::ReadPurseRecord(h.prefs()), std::nullopt);
}

// ---------------------------------------------------------------------------
// Balance lookups

TEST(BalanceTables, LookupOutsideTheLevelsReadsTheNearestEnd) {
    // Level -1 reads the entry for level 0 and level 11 the one for level 10, while a level inside
    // the range, such as 5, reads its own entry. INT_MAX checks that a huge level is held too.
    EXPECT_EQ(gw::balance::AtLevel(gw::balance::healthValues, -1), 1000);
    EXPECT_EQ(gw::balance::AtLevel(gw::balance::healthValues, 11), 2000);
    EXPECT_EQ(gw::balance::AtLevel(gw::balance::armorValues, INT_MAX), 1200);
    EXPECT_EQ(gw::balance::AtLevel(gw::balance::bombDamageValues, 5), 375);
}

}  // namespace
