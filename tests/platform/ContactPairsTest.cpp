/*
 * Tests ContactPairs, an unordered collection of id pairs, by running it beside a std::set that
 * serves as the model. The churn test draws operations from a seeded sequence, applies each to
 * both and compares the results, with a full comparison through ExpectSameAs at intervals and at
 * the end. Because the seed is part of the case, a failing run can be repeated exactly. The two
 * plain tests cover removal from a filled table and reuse after Clear.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ContactPairs.h"
#include "tests/SeededSequence.h"

namespace {

using platform::ContactPairs;
using Model = std::set<std::pair<std::uint32_t, std::uint32_t>>;

// The model stores one order only, so (5, 3) and (3, 5) must both become {3, 5} before it is asked
// or changed.
std::pair<std::uint32_t, std::uint32_t> Ordered(std::uint32_t a, std::uint32_t b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

// The dense list holds exactly the model's pairs, each once and lower first.
void ExpectSameAs(const ContactPairs& pairs, const Model& model) {
    ASSERT_EQ(pairs.size(), model.size());
    Model listed;
    for (const ContactPairs::Pair& pair : pairs.pairs()) {
        EXPECT_LT(pair.a, pair.b);
        // Inserting into the set fails for a repeat, which the size check alone would not pin on a
        // particular pair.
        EXPECT_TRUE(listed.insert({pair.a, pair.b}).second) << "listed twice: " << pair.a << ", " << pair.b;
    }
    EXPECT_EQ(listed, model);
}

using Seeded = gwtest::SeededSequence;

struct Churn {
    const char* name;
    std::uint32_t ids;     // colliders are numbered below this
    std::uint32_t spread;  // and spread this far apart, to reach the key's high bits
    int operations;
    std::uint64_t seed;
};

void PrintTo(const Churn& c, std::ostream* out) { *out << c.name; }

class ContactPairsChurn : public ::testing::TestWithParam<Churn> {};

// Inserts, removals by pair and by position, and look-ups in random order,
// against std::set: the table grows, probe chains wrap around and are mended
// by every removal.
TEST_P(ContactPairsChurn, AgreesWithASetOverRandomOperations) {
    const Churn c = GetParam();
    Seeded random(c.seed);
    ContactPairs pairs;
    Model model;
    // With 500 ids spread 8000001 apart the largest is 499 * 8000001 = 3992000499, which uses the
    // top bit and still fits in 32 bits.
    auto id = [&] { return random.Below(c.ids) * c.spread; };
    for (int step = 0; step < c.operations; ++step) {
        // Phases that fill up and then drain, so the table sees both.
        const bool filling = (step / 2000) % 2 == 0;
        // While filling, 0 to 4 insert, 5 and 6 remove by pair, 7 removes by position and 8 and 9
        // look up. While draining, only 0 and 1 insert and 2 to 6 remove. A 7 on an empty list
        // falls through to the look-up.
        const std::uint32_t op = random.Below(10);
        std::uint32_t a = id();
        std::uint32_t b = id();
        // A pair needs two different ids, and the listing check demands a strictly lower first
        // one.
        if (a == b) continue;
        if (op < (filling ? 5u : 2u)) {
            EXPECT_EQ(pairs.Insert(a, b), model.insert(Ordered(a, b)).second);
        } else if (op < 7) {
            EXPECT_EQ(pairs.Remove(a, b), model.erase(Ordered(a, b)) == 1);
        } else if (op < 8 && pairs.size() > 0) {
            const std::size_t position = random.Below(static_cast<std::uint32_t>(pairs.size()));
            // Copied rather than referenced, since the pair is still needed for the model after
            // RemoveAt has changed the list.
            const ContactPairs::Pair pair = pairs.pairs()[position];
            pairs.RemoveAt(position);
            EXPECT_EQ(model.erase({pair.a, pair.b}), 1u);
        } else {
            EXPECT_EQ(pairs.Contains(a, b), model.contains(Ordered(a, b)));
            EXPECT_EQ(pairs.Contains(b, a), pairs.Contains(a, b));
        }
        ASSERT_EQ(pairs.size(), model.size()) << "after step " << step;
        // The full comparison rebuilds a set from the list, so it runs only now and then, while
        // the sizes are compared after each operation.
        if (step % 500 == 0) ExpectSameAs(pairs, model);
    }
    ExpectSameAs(pairs, model);
    // Asked with the higher id first, so the final look-ups also depend on order not mattering.
    for (const auto& [a, b] : model) EXPECT_TRUE(pairs.Contains(b, a));
}

INSTANTIATE_TEST_SUITE_P(ContactPairs, ContactPairsChurn,
                         ::testing::Values(Churn{"FewCollidersManyRepeats", 24, 1, 20000, 1},
                                           Churn{"ManyColliders", 3000, 1, 40000, 2},
                                           Churn{"IdsInTheHighBits", 500, 8000001, 20000, 3}),
                         [](const ::testing::TestParamInfo<Churn>& param) { return std::string(param.param.name); });

TEST(ContactPairs, RemovingFromTheMiddleKeepsTheRestFindable) {
    ContactPairs pairs;
    for (std::uint32_t i = 0; i < 100; ++i) ASSERT_TRUE(pairs.Insert(i, i + 1000));
    EXPECT_FALSE(pairs.Insert(1005, 5)) << "the same pair, the other way round";
    // Removes every third pair, 34 of the 100, naming each the other way round from how it was
    // inserted.
    for (std::uint32_t i = 0; i < 100; i += 3) ASSERT_TRUE(pairs.Remove(i + 1000, i));
    for (std::uint32_t i = 0; i < 100; ++i) EXPECT_EQ(pairs.Contains(i, i + 1000), i % 3 != 0) << i;
    // This pair went in the loop above, so a second removal must report that nothing was there.
    EXPECT_FALSE(pairs.Remove(0, 1000));
}

TEST(ContactPairs, ClearEmptiesAndTheTableIsUsableAgain) {
    ContactPairs pairs;
    for (std::uint32_t i = 0; i < 300; ++i) pairs.Insert(i, i + 1);
    pairs.Clear();
    EXPECT_EQ(pairs.size(), 0u);
    EXPECT_FALSE(pairs.Contains(3, 4));
    // The pair (3, 4) was present before Clear, so an insert that reports it as new shows that no
    // old entry survived.
    EXPECT_TRUE(pairs.Insert(4, 3));
    EXPECT_TRUE(pairs.Contains(3, 4));
    EXPECT_EQ(pairs.size(), 1u);
}

}  // namespace
