/*
 * Runs a table of values and patterns through FormatNumber and compares the text exactly. The
 * cases fix how digit positions, grouping, literal text, signs and rounding combine, and that an
 * empty or omitted pattern gives a whole number.
 */
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberFormatTest, PatternsShowNumbersAsDesigned) {
    // The sign goes before literal text and rounding is away from zero, so -3.5 with "x0" gives
    // "-x4". A value that rounds to zero loses its sign. The double nearest 1.005 lies slightly
    // below it, yet "1.01" is expected: rounding must follow the decimal number as written, not
    // the exact binary value.
    const FormatCase cases[] = {
        // zero-padded and optional digit positions
        {7, "000", "007"},
        {1234, "000", "1234"},
        {0, "#", ""},
        {0, "#,##0", "0"},
        {0.5, "#.##", ".5"},
        {2, "#.##", "2"},
        {2.5, "#.##", "2.5"},
        {0.5, "0.##", "0.5"},
        {3.14159, "0.00", "3.14"},
        {2, "0.00", "2.00"},
        // grouping
        {999, "#,##0", "999"},
        {1000, "#,##0", "1,000"},
        {1234567, "#,##0", "1,234,567"},
        {1234567890123.0, "#,##0", "1,234,567,890,123"},
        {1e15, "#,##0", "1,000,000,000,000,000"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        // text around the digits
        {5, "x0", "x5"},
        {3.5, "Time: 00.00 s", "Time: 03.50 s"},
        {12.345, "Time: 00.00 s", "Time: 12.35 s"},
        {5, "0 pts.", "5 pts."},
        // negatives, and no "-0"
        {-42, "0", "-42"},
        {-1234.5, "#,##0.0", "-1,234.5"},
        {-3.5, "x0", "-x4"},
        {-0.4, "0", "0"},
        {-0.001, "0.00", "0.00"},
        // rounding half away from zero at the last position
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {1.4999, "0", "1"},
        {99.5, "0", "100"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1.005, "0.00", "1.01"},
        {9.995, "0.00", "10.00"},
        {0.006, "0.00", "0.01"},
        {0.0004, "0.00", "0.00"},
        {0.1f, "0.0", "0.1"},
        // default pattern: a whole number
        {12.6, "", "13"},
        {-12.4, "", "-12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::FormatNumber(c.value, c.pattern), c.expected)
            << "value " << c.value << " pattern \"" << c.pattern << "\"";
    EXPECT_EQ(engine::FormatNumber(12.6), "13");
}

}  // namespace
