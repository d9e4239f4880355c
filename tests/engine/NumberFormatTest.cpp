/*
 * Checks how numbers become text: two decimals with grouping, grouped integers, zero padding, and
 * the shortest text that reads back as the same value. Most tests run a table of values and exact
 * expected strings through one formatter, chosen to sit on edges such as ties, negative zero, type
 * limits and non-finite values. A formatter carries a culture, which supplies the separators and
 * group size; the default writes 1,234.50.
 */
#include "platform/engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

// The order is group separator, decimal separator, digits per group, so 1234567.891 becomes
// "1.234.567,89".
Culture europeanCulture() {
  return Culture{".", ",", 3};
}

// Rounding works on the exact binary value, not on the decimal literal. 0.125 is stored exactly,
// so it is a true tie and goes up to 0.13, while 2.675 is stored slightly lower and gives 2.67.
// The sign is decided after rounding: -0.004 becomes "0.00", but -0.005 becomes "-0.01".
TEST(NumberFormatTest, N2RoundsTheStoredValueHalfAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0.00"},
      {-0.0, "0.00"},
      {0.5, "0.50"},
      {1234.5, "1,234.50"},
      {-1234.5, "-1,234.50"},
      {0.125, "0.13"},  // an exact tie goes away from zero
      {-0.125, "-0.13"},
      {0.375, "0.38"},
      {123456789.125, "123,456,789.13"},
      {1000000000000000.125, "1,000,000,000,000,000.13"},
      {1.005, "1.00"},    // stored as 1.00499999...
      {2.675, "2.67"},    // stored as 2.67499999...
      {1.015, "1.01"},    // stored as 1.01499999...
      {-2.345, "-2.35"},  // stored as -2.34500000...02
      {8.345, "8.35"},    // stored as 8.34500000...06
      {0.005, "0.01"},    // stored as 0.00500000...01
      {999.995, "1,000.00"},
      {999999.995, "999,999.99"},  // stored as 999999.99499999...
      {-0.004, "0.00"},            // rounds to zero: no minus sign
      {-0.0049, "0.00"},
      {-0.005, "-0.01"},
      {1e-300, "0.00"},
      {100.0, "100.00"},
      {999.0, "999.00"},
      {1e20, "100,000,000,000,000,000,000.00"},
      {1e23, "99,999,999,999,999,991,611,392.00"},  // the exact stored value
  };
  NumberFormat format;
  for (const Case& c : cases) EXPECT_EQ(format.n2(c.value), c.text) << "for " << c.value;
}

// Every digit of the exact integer is written, not 17 significant digits followed by zeros; the
// ending 368 shows this. 309 digits make 103 full groups and so 102 separators.
TEST(NumberFormatTest, N2WritesTheLargestDoubleInFull) {
  std::string text = NumberFormat().n2(DBL_MAX);
  EXPECT_EQ(text.substr(0, 23), "179,769,313,486,231,570");
  EXPECT_EQ(text.substr(text.size() - 7), ",368.00");
  EXPECT_EQ(text.size(), 309u + 102u + 3u);  // 309 digits, 102 separators, ".00"
}

// Non-finite values bypass rounding and grouping. The last two checks go through general once with
// a double and once with a float.
TEST(NumberFormatTest, NonFiniteValuesHaveNames) {
  NumberFormat format;
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(format.n2(std::nan("")), "NaN");
  EXPECT_EQ(format.n2(inf), "Infinity");
  EXPECT_EQ(format.n2(-inf), "-Infinity");
  EXPECT_EQ(format.general(-inf), "-Infinity");
  EXPECT_EQ(format.general(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

// Groups are counted from the right, so size 4 splits 123456789 into 1, 2345 and 6789. A size of
// zero or less turns grouping off. Separators are strings and may be longer than one byte.
TEST(NumberFormatTest, CultureSetsSeparatorsAndGroupSize) {
  struct Case {
    Culture culture;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {europeanCulture(), 1234567.891, "1.234.567,89"},
      {europeanCulture(), -0.5, "-0,50"},
      {Culture{"\u00a0", ",", 3}, 1234.5, "1\u00a0234,50"},  // a multi-byte separator
      {Culture{"'", ".", 4}, 123456789.0, "1'2345'6789.00"},
      {Culture{",", ".", 0}, 1234567.0, "1234567.00"},  // no groups
      {Culture{",", ".", -2}, 1234567.0, "1234567.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat(c.culture).n2(c.value), c.text) << "for " << c.value;

  NumberFormat format;
  // A formatter can change culture after construction. The new decimal separator also applies
  // before an exponent, as in "1,5E-05".
  format.setCulture(europeanCulture());
  EXPECT_EQ(format.groupedInteger(1234567), "1.234.567");
  EXPECT_EQ(format.general(1.5), "1,5");
  EXPECT_EQ(format.general(1.5e-5), "1,5E-05");
}

// Zero gives an empty string here, so a caller that wants "0" has to supply it. LLONG_MIN is the
// other edge: its magnitude does not fit in a long long, so plain negation would overflow.
TEST(NumberFormatTest, GroupedIntegerLeavesZeroEmpty) {
  struct Case {
    long long value;
    const char* text;
  };
  const Case cases[] = {
      {0, ""},
      {1, "1"},
      {-1, "-1"},
      {999, "999"},
      {1000, "1,000"},
      {-1300, "-1,300"},
      {123456789, "123,456,789"},
      {LLONG_MAX, "9,223,372,036,854,775,807"},
      {LLONG_MIN, "-9,223,372,036,854,775,808"},
  };
  NumberFormat format;
  for (const Case& c : cases) EXPECT_EQ(format.groupedInteger(c.value), c.text) << "for " << c.value;
}

// The minimum counts digits and not the sign, so -5 with 2 becomes "-05". Longer numbers are never
// cut, and a minimum below 1 counts as 1.
TEST(NumberFormatTest, ZeroPaddedKeepsTheSignInFront) {
  struct Case {
    long long value;
    int minDigits;
    const char* text;
  };
  const Case cases[] = {
      {5, 2, "05"},
      {-5, 2, "-05"},
      {0, 2, "00"},
      {59, 2, "59"},
      {123, 2, "123"},
      {5, 3, "005"},
      {7, 0, "7"},  // at least one digit
      {0, -4, "0"},
      {1234567, 2, "1234567"},  // no groups
      {LLONG_MIN, 2, "-9223372036854775808"},
  };
  NumberFormat format;
  for (const Case& c : cases) {
    EXPECT_EQ(format.zeroPadded(c.value, c.minDigits), c.text) << "for " << c.value << ", " << c.minDigits;
  }
  // Huge requests are capped: the text has maxPaddedDigits digits in total, the last being the 7.
  EXPECT_EQ(format.zeroPadded(7, INT_MAX), std::string(NumberFormat::maxPaddedDigits - 1, '0') + "7");
}

// Small values switch to an exponent below 0.0001. Large ones switch from 1E+15 on, unless every
// digit is significant: 1234567890123456 stays in full, but 1e15 does not. The exponent has a sign
// and at least two digits.
TEST(NumberFormatTest, GeneralDoubleIsTheShortestRoundTrip) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {3.0, "3"},
      {-2.0, "-2"},
      {100.0, "100"},
      {0.1, "0.1"},
      {-1.25, "-1.25"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e-5, "1.5E-05"},
      {1e14, "100000000000000"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1234567890123456"},  // 16 digits, all significant
      {1e15, "1E+15"},
      {123456789012345680000.0, "1.2345678901234568E+20"},
      {1e-300, "1E-300"},
      {DBL_MAX, "1.7976931348623157E+308"},
  };
  NumberFormat format;
  for (const Case& c : cases) EXPECT_EQ(format.general(c.value), c.text) << "for " << c.value;
}

// Floats need their own path, because widening to double first would expose digits the float never
// promised. The switch to an exponent comes earlier too, at 1E+07, again unless all digits are
// significant, as in 16777216.
TEST(NumberFormatTest, GeneralFloatIsTheShortestRoundTripOfTheFloat) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {3.0f, "3"},
      {-0.5f, "-0.5"},
      {0.1f, "0.1"},  // not the double 0.10000000149011612
      {1.0f / 3.0f, "0.33333334"},
      {0.00012345f, "0.00012345"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {16777216.0f, "16777216"},  // 8 significant digits stay in full
      {FLT_MAX, "3.4028235E+38"},
      {FLT_MIN, "1.1754944E-38"},
      {1e-45f, "1E-45"},
  };
  NumberFormat format;
  for (const Case& c : cases) EXPECT_EQ(format.general(c.value), c.text) << "for " << c.value;
}

}  // namespace
}  // namespace engine
