/*
 * Tests that ParseFloatText and ParseIntText read the number at the start of a text, skipping
 * leading spaces and a plus sign and stopping at the first character that cannot belong to the
 * number, and that a comma-decimal locale does not change how a point is read.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/number_text.h"
#include "support/comma_locale.h"

struct NumberCase {
  const char* text;
  float asFloat;
  int asInt;
};

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, ReadsTheNumberAtTheStart) {
  EXPECT_FLOAT_EQ(ParseFloatText(GetParam().text), GetParam().asFloat);
  EXPECT_EQ(ParseIntText(GetParam().text), GetParam().asInt);
}

// "1e999" is out of float range, so the float reads 0 while the int reads the leading 1 and stops
// at the e. An int out of range clamps to INT_MAX or INT_MIN while the float keeps the value, and
// "0.75" as an int is 0.
INSTANTIATE_TEST_SUITE_P(Texts, NumberTextTest,
                         testing::Values(NumberCase{"0.75", 0.75f, 0}, NumberCase{"  +12.5px", 12.5f, 12},
                                         NumberCase{"-3", -3, -3}, NumberCase{"27\n", 27, 27},
                                         NumberCase{"", 0, 0}, NumberCase{"abc", 0, 0},
                                         NumberCase{"1e999", 0, 1}, NumberCase{"nan", 0, 0},
                                         NumberCase{"99999999999", 99999999999.0f, INT_MAX},
                                         NumberCase{"-99999999999", -99999999999.0f, INT_MIN}));

// Even with the process locale set to a comma decimal, the point still parses, and "0,75" stops at
// the comma and reads 0. The test is skipped when no such locale can be built.
TEST(NumberTextLocaleTest, ACommaDecimalLocaleChangesNothing) {
  CommaDecimalLocale german;
  if (!german.ready()) GTEST_SKIP() << "no de_DE locale could be built";
  EXPECT_FLOAT_EQ(ParseFloatText("0.75"), 0.75f);
  EXPECT_FLOAT_EQ(ParseFloatText("0,75"), 0.0f);
}
