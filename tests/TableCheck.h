#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string_view>

namespace gwtest {

// Pins one entry of a game table against the value the balance sheet gives.
// A wrong entry fails naming the table, the index and both values, so a typo
// reads as "healthValuesWingGunLvlForAirBasic[5] is 65, the sheet says 60".
template <class Actual, class Expected>
void ExpectEntry(std::string_view table, std::size_t index, const Actual& actual, const Expected& expected) {
    if (actual == expected) return;
    ADD_FAILURE() << table << "[" << index << "] is " << actual << ", the sheet says " << expected;
}

// Every entry of `actual` against `expected`, which the test writes out as
// literals; the two must have the same length.
template <class ActualTable, class ExpectedTable>
void ExpectTable(std::string_view table, const ActualTable& actual, const ExpectedTable& expected) {
    ASSERT_EQ(std::size(actual), std::size(expected)) << table << " has the wrong number of entries";
    std::size_t index = 0;
    auto want = std::begin(expected);
    for (const auto& entry : actual) ExpectEntry(table, index++, entry, *want++);
}

}  // namespace gwtest
