#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Every case of a parameterised test says what it is, in its name and in its
// printed value: a place in the list ("/3") or the bytes of a value change
// when cases are added or a struct grows, and read as nothing.
TEST(TestNames, ParameterisedCasesHaveReadableNamesAndPrintedValues) {
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.value_param() == nullptr) continue;
            const std::string name = std::string(suite.name()) + "." + test.name();
            const std::string_view full = test.name();
            const std::string_view last = full.substr(full.rfind('/') + 1);
            EXPECT_NE(last.find_first_not_of("0123456789"), std::string_view::npos) << name << " is named by its place";
            EXPECT_EQ(std::string_view(test.value_param()).find("-byte object <"), std::string_view::npos)
                << name << " prints its value as bytes: give its type a PrintTo";
        }
    }
}

}  // namespace
