// The number text routines to the last character and the last bit. Expected
// values come from the compiler's own (correctly rounded) long double literals,
// from exact integer arithmetic, or from the C library's conversions in the "C"
// locale; never from the routines under test. The program runs once more under a
// German locale, so nothing here may depend on the C library's global locale.
#include "colorcode/NumberText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Takes the locale from the environment as the application does (Qt sets
// LC_NUMERIC from it), so the run under LC_ALL=de_DE.UTF-8 has "," as the C
// library's decimal point.
class EnvironmentLocale : public testing::Environment
{
public:
    void SetUp() override { std::setlocale(LC_ALL, ""); }
};
testing::Environment *const environmentLocale = testing::AddGlobalTestEnvironment(new EnvironmentLocale);

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

std::string Show(long double value)
{
    char text[64];
    const locale_t previous = uselocale(CLocale());
    std::snprintf(text, sizeof text, "%.25Lg (%La)", value, value);
    uselocale(previous);
    return text;
}

testing::AssertionResult SameValue(const char *actualText, const char *expectedText, long double actual,
                                   long double expected)
{
    if (SameBits(actual, expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actualText << " is " << Show(actual) << ", expected " << expectedText << " = "
                                       << Show(expected);
}

// Bit for bit, so that the sign of zero and the last significand bit count.
#define EXPECT_SAME_LD(actual, expected) EXPECT_PRED_FORMAT2(SameValue, actual, expected)

// The C library's correctly rounded reading, immune to the global locale.
long double ReferenceRead(const std::string &text)
{
    return strtold_l(text.c_str(), nullptr, CLocale());
}

// The general format written from decimal digits (no trailing zeros required) and
// the exponent E of 0.d1d2... x 10^E; used where the digits are already known exactly.
std::string GeneralFormat(bool negative, std::string digits, int exponent)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());
    std::string text = negative ? "-" : "";
    if (exponent >= 1 && exponent <= 15) {
        text += digits.substr(0, exponent);
        if (count < exponent)
            text += std::string(exponent - count, '0');
        else if (count > exponent)
            text += "." + digits.substr(exponent);
    } else if (exponent <= 0 && exponent >= -3) {
        text += "0." + std::string(-exponent, '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (count > 1)
            text += "." + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    }
    return text;
}

// FloatToStr's expected text built on the C library's exact 18-digit rendering.
std::string ReferenceFloatToStr(long double value)
{
    if (value == 0 || std::fabs(value) < LDBL_MIN)
        return "0";
    char text[64];
    const locale_t previous = uselocale(CLocale());
    std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
    uselocale(previous);
    // text is "d.ddddddddddddddddde±x"
    std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
    int exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;
    std::string fifteen = digits.substr(0, 15);
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && fifteen[i] == '9')
            fifteen[i--] = '0';
        if (i < 0) {
            fifteen = "1" + fifteen.substr(0, 14);
            ++exponent;
        } else {
            ++fifteen[i];
        }
    }
    return GeneralFormat(value < 0, fifteen, exponent);
}

// ---------------------------------------------------------------- FloatToStr

struct FloatTextRow
{
    const char *Name;
    long double Value;
    const char *Text;
};

std::ostream &operator<<(std::ostream &out, const FloatTextRow &row)
{
    return out << row.Name;
}

class FloatToStrTable : public testing::TestWithParam<FloatTextRow>
{
};

TEST_P(FloatToStrTable, WritesTheGeneralFormat)
{
    EXPECT_EQ(FloatToStr(GetParam().Value), GetParam().Text);
}

const FloatTextRow FloatTextRows[] = {
    {"zero", 0.0L, "0"},
    {"negative zero", -0.0L, "0"},
    {"4700", 4700.0L, "4700"},
    {"0.47 as read", 0.47L, "0.47"},
    {"0.1", 0.1L, "0.1"},
    {"47 times a tenth", 47 * (1.0L / 10), "4.7"},
    {"47 times a hundredth", 47 * (1.0L / 100), "0.47"},
    {"999e9", 999e9L, "999000000000"},
    {"1e6", 1e6L, "1000000"},
    {"fourteen digits", 12345678901234.0L, "12345678901234"},
    {"fifteen digits", 123456789012345.0L, "123456789012345"},
    {"sixteen digits", 1234567890123456.0L, "1.23456789012346E15"},
    {"1e15", 1e15L, "1E15"},
    {"1e15 minus a tenth", 999999999999999.9L, "1E15"},
    {"largest fifteen nines", 999999999999999.4L, "999999999999999"},
    {"fifteen nines and a half", 999999999999999.5L, "1E15"},
    {"2e20", 2e20L, "2E20"},
    {"0.0001", 0.0001L, "0.0001"},
    {"0.000123", 0.000123L, "0.000123"},
    {"0.00001", 0.00001L, "1E-5"},
    {"just below 0.0001 rounds up into fixed notation", 0.00009999999999999999L, "0.0001"},
    {"just below 0.0001 stays scientific", 0.0000999999999999999L, "9.99999999999999E-5"},
    {"three times 1e-5", 3 * 1e-5L, "3E-5"},
    {"1.5e-7", 1.5e-7L, "1.5E-7"},
    {"-4.7", -4.7L, "-4.7"},
    {"-0.00001", -0.00001L, "-1E-5"},
    {"one third", 1.0L / 3, "0.333333333333333"},
    {"two thirds", 2.0L / 3, "0.666666666666667"},
    {"eighteen digits", 1.23456789012345678L, "1.23456789012346"},
    {"carry out of the first digit", 0.99999999999999999L, "1"},
    {"carry to a longer integer", 99999.99999999999L, "100000"},
    // The 19-digit integer 10^18 + 4995 lies exactly halfway at 18 digits;
    // ties to even rounds it up to ...500, whose 16th digit 5 then rounds up.
    // Rounding the binary value straight to 15 digits would give 1E18.
    {"halfway at 18 digits, rounded up to even", 1000000000000004995.0L, "1.00000000000001E18"},
    {"just below halfway at 18 digits", 1000000000000004994.0L, "1E18"},
    // The extended values nearest to these texts lie slightly below the written
    // 5 in the 16th digit; at 18 digits the digits read ...500, so they round up.
    {"16th digit 5 with the binary value below", 1.000000000000025L, "1.00000000000003"},
    {"16th digit 5 with the binary value below, 2", 2.000000000000005L, "2.00000000000001"},
    {"16th digit 5 with the binary value above", 1.000000000000005L, "1.00000000000001"},
    {"16th digit 4", 1.000000000000024L, "1.00000000000002"},
    {"smallest normal value", LDBL_MIN, "3.36210314311209E-4932"},
    {"below the smallest normal value", LDBL_MIN / 2, "0"},
    {"smallest subnormal value", LDBL_TRUE_MIN, "0"},
    {"largest value", LDBL_MAX, "1.18973149535723E4932"},
    {"negative largest value", -LDBL_MAX, "-1.18973149535723E4932"},
    {"large exponent", 1e999L, "1E999"},
    {"small exponent", 2.5e-4000L, "2.5E-4000"},
};

INSTANTIATE_TEST_SUITE_P(NumberText, FloatToStrTable, testing::ValuesIn(FloatTextRows));

// Both conversions rely on this: every band product shows as its exact decimal.
TEST(FloatToStr, BandProductsShowTheirExactDecimal)
{
    for (int digits = 1; digits <= 999; ++digits) {
        for (int exponent = -2; exponent <= 11; ++exponent) {
            std::string expected = std::to_string(digits);
            if (exponent >= 0) {
                expected += std::string(exponent, '0');
            } else {
                expected.insert(0, std::string(3, '0'));
                expected.insert(expected.size() + exponent, ".");
                expected.erase(0, expected.find_first_not_of('0'));
                if (expected[0] == '.')
                    expected.insert(0, "0");
                while (expected.back() == '0')
                    expected.pop_back();
                if (expected.back() == '.')
                    expected.pop_back();
            }
            ASSERT_EQ(FloatToStr(digits * Power(10, exponent)), expected) << digits << " x 10^" << exponent;
        }
    }
}

// The whole exponent range, both signs, against the C library's exact digits.
TEST(FloatToStr, AgreesWithTheExactDecimalExpansion)
{
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 4000; ++i) {
        long double value;
        if (i % 2 == 0) {
            const std::uint64_t significand = random() | (1ull << 63);
            const int top = static_cast<int>(1 + random() % 0x7FFE) | static_cast<int>((random() & 1) << 15);
            unsigned char bytes[sizeof(long double)] = {};
            std::memcpy(bytes, &significand, 8);
            bytes[8] = static_cast<unsigned char>(top);
            bytes[9] = static_cast<unsigned char>(top >> 8);
            std::memcpy(&value, bytes, sizeof value);
        } else {
            value = std::ldexp(static_cast<long double>(random()), static_cast<int>(random() % 200) - 150);
        }
        ASSERT_EQ(FloatToStr(value), ReferenceFloatToStr(value)) << Show(value);
    }
}

// ---------------------------------------------------------------- StrToFloat

struct ReadRow
{
    const char *Text;
    long double Value;
};

std::ostream &operator<<(std::ostream &out, const ReadRow &row)
{
    return out << '"' << row.Text << '"';
}

class StrToFloatAccepts : public testing::TestWithParam<ReadRow>
{
};

TEST_P(StrToFloatAccepts, ReadsTheNearestExtendedValue)
{
    EXPECT_SAME_LD(StrToFloat(GetParam().Text), GetParam().Value);
}

const ReadRow AcceptedRows[] = {
    {"4.7", 4.7L},
    {" 4.7 ", 4.7L},
    {"   -4.7", -4.7L},
    {"4.", 4.0L},
    {".5", 0.5L},
    {"+.5", 0.5L},
    {".", 0.0L},
    {"-.", -0.0L},
    {"-0", -0.0L},
    {"+0.000", 0.0L},
    {"1E3", 1000.0L},
    {"1e3", 1000.0L},
    {"1e-2", 0.01L},
    {"0.01", 0.01L},
    {"4.70", 4.7L},
    {"0047", 47.0L},
    {"1E", 1.0L},
    {"2e+", 2.0L},
    {"2e-", 2.0L},
    {"1E999", 1e999L},
    {"1E0499", 1e499L}, // leading zeros keep the exponent below 500
    {"1E-0500", 1e-500L}, // reading stops at 500, the end follows
    {"1E-4999", 0.0L}, // below the smallest value
    {"-1E-4999", -0.0L},
    {"1.18973149535723176502E4932", LDBL_MAX},
    {"3.36210314311209350626E-4932", LDBL_MIN},
    {"0.1", 0.1L},
    {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    {"0.000000000000000000000000000000000001234", 1.234e-36L},
    // Exactly halfway between 1 and the next value: ties to even keeps 1.
    {"1.0000000000000000000542101086242752217003726400434970855712890625", 1.0L},
    {"1.00000000000000000005421010862427522170037264004349708557128906250001", 1.0L + 0x1p-63L},
    {"1.00000000000000000005421010862427522170037264004349708557128906249999", 1.0L},
    // Halfway between 1 + 2^-63 and 1 + 2^-62: ties to even goes up.
    {"1.0000000000000000001626303258728256651011179201304912567138671875", 1.0L + 0x1p-62L},
};

INSTANTIATE_TEST_SUITE_P(NumberText, StrToFloatAccepts, testing::ValuesIn(AcceptedRows));

class StrToFloatRejects : public testing::TestWithParam<const char *>
{
};

TEST_P(StrToFloatRejects, FailsWithTheWholeTextInTheMessage)
{
    const std::string text = GetParam();
    try {
        StrToFloat(text);
        ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const EConvertError &error) {
        EXPECT_STREQ(error.what(), ("'" + text + "' は浮動小数点数ではありません").c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(NumberText, StrToFloatRejects,
                         testing::Values("", " ", "+", "-", "+-1", "--1", "E5", "e5", "1,000", "1 000", "4.7.1", "0x10",
                                         "abc", "\t4.7", "4.7\t", "1E5000", "1E-5000", "1E4999", "1E4991", "2E4932",
                                         "1.2E4932", "1E+ 2", "1e3e3", "1.5F", "4.7 ."));

// Texts of many digits, against the C library's correctly rounded reading.
TEST(StrToFloat, RoundsLongTextsLikeTheExactValue)
{
    std::mt19937_64 random(4711);
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const int digits = 1 + static_cast<int>(random() % (i % 10 == 0 ? 400 : 40));
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 2 == 0)
            text.insert(random() % text.size(), ".");
        const int exponent = static_cast<int>(random() % 9800) - 4900;
        text += "E" + std::to_string(exponent);
        const long double expected = ReferenceRead(text);
        if (std::isinf(expected))
            EXPECT_THROW(StrToFloat(text), EConvertError) << text;
        else
            EXPECT_SAME_LD(StrToFloat(text), expected) << text;
    }
}

// Values near the ends of the range, where subnormal results and overflow meet.
TEST(StrToFloat, RoundsAtTheEndsOfTheRange)
{
    const char *texts[] = {"1.18973149535723176508E4932", "1.18973149535723176502E4932",
                           "1.1897314953572317650E4932",  "3.6451995318824746025E-4951",
                           "1.8225997659412373012E-4951", "1.8225997659412373013E-4951",
                           "5.4677992978237119037E-4951", "3.3621031431120935062E-4932",
                           "3.3621031431120935063E-4932", "9.99E-4950"};
    for (const char *text : texts) {
        const long double expected = ReferenceRead(text);
        if (std::isinf(expected))
            EXPECT_THROW(StrToFloat(text), EConvertError) << text;
        else
            EXPECT_SAME_LD(StrToFloat(text), expected) << text;
    }
}

TEST(StrToFloat, ReadsAMillionDigits)
{
    const std::string thirds = "0." + std::string(1000000, '3');
    EXPECT_SAME_LD(StrToFloat(thirds), 1.0L / 3);

    // A tie with a non-zero digit a million places later rounds up; with only zeros it stays.
    const std::string halfway = "1.0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_SAME_LD(StrToFloat(halfway + std::string(1000000, '0') + "1"), 1.0L + 0x1p-63L);
    EXPECT_SAME_LD(StrToFloat(halfway + std::string(1000000, '0')), 1.0L);

    const std::string integer = std::string(4000, '9') + "E-3000";
    EXPECT_SAME_LD(StrToFloat(integer), 1e1000L);
}

// For number texts of up to 15 significant digits the text comes back in the
// general format, and that text reads back as the same value.
TEST(StrToFloat, FifteenDigitTextsRoundTrip)
{
    std::mt19937_64 random(1217);
    for (int i = 0; i < 6000; ++i) {
        const int count = 1 + static_cast<int>(random() % 15);
        std::string digits(1, static_cast<char>('1' + random() % 9));
        for (int d = 1; d < count; ++d)
            digits += static_cast<char>('0' + random() % 10);
        // Mostly everyday magnitudes, some across the whole range.
        const int exponent
            = i % 5 != 0 ? static_cast<int>(random() % 30) - 10 : static_cast<int>(random() % 9800) - 4900;
        const bool negative = random() % 4 == 0;
        // As typed: "0.<digits>E<exponent>", with a sign and zeros around.
        const std::string text
            = std::string(negative ? "-" : "") + "00.0" + digits + "00E" + std::to_string(exponent + 1);

        const long double value = StrToFloat(text);
        const std::string written = FloatToStr(value);
        ASSERT_EQ(written, GeneralFormat(negative, digits, exponent)) << text;
        ASSERT_TRUE(SameBits(StrToFloat(written), value)) << text;
    }
}

// ---------------------------------------------------------------- decimal separator

class OtherSeparator : public testing::Test
{
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(OtherSeparator, WritesAndReadsOnlyThatSeparator)
{
    EXPECT_EQ(FloatToStr(4.7L), "4,7");
    EXPECT_EQ(FloatToStr(-0.00047L), "-0,00047");
    EXPECT_EQ(FloatToStr(1.5e-7L), "1,5E-7");
    EXPECT_EQ(FloatToStr(1234567890123456.0L), "1,23456789012346E15");
    EXPECT_SAME_LD(StrToFloat(" 4,7 "), 4.7L);
    EXPECT_SAME_LD(StrToFloat("1,000"), 1.0L);
    EXPECT_SAME_LD(StrToFloat(","), 0.0L);
    EXPECT_THROW(StrToFloat("4.7"), EConvertError);
    EXPECT_THROW(StrToFloat("4,7,1"), EConvertError);
}

// Guards the second run: under LC_ALL=de_DE.UTF-8 the C library must really
// write "," or that run would prove nothing.
TEST(EnvironmentLocale, GermanRunUsesACommaLocale)
{
    const char *all = std::getenv("LC_ALL");
    if (all == nullptr || std::strncmp(all, "de_DE", 5) != 0)
        GTEST_SKIP() << "not the German run";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 4.5);
    EXPECT_STREQ(text, "4,5");
    EXPECT_EQ(FloatToStr(4.5L), "4.5");
    EXPECT_SAME_LD(StrToFloat("4.5"), 4.5L);
}

// ---------------------------------------------------------------- integers

struct IntRow
{
    const char *Text;
    int Value;
};

std::ostream &operator<<(std::ostream &out, const IntRow &row)
{
    return out << '"' << row.Text << '"';
}

class StrToIntAccepts : public testing::TestWithParam<IntRow>
{
};

TEST_P(StrToIntAccepts, ReadsTheInteger)
{
    EXPECT_EQ(StrToInt(GetParam().Text), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(NumberText, StrToIntAccepts,
                         testing::Values(IntRow {"47", 47}, IntRow {"047", 47}, IntRow {"00", 0}, IntRow {" 7", 7},
                                         IntRow {"   7", 7}, IntRow {"+5", 5}, IntRow {"-14", -14}, IntRow {"-10", -10},
                                         IntRow {"2147483647", 2147483647}, IntRow {"-2147483648", -2147483647 - 1},
                                         IntRow {"00000000000000000000000047", 47}, IntRow {"-0", 0}));

class StrToIntRejects : public testing::TestWithParam<const char *>
{
};

TEST_P(StrToIntRejects, FailsWithTheWholeTextInTheMessage)
{
    const std::string text = GetParam();
    try {
        StrToInt(text);
        ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const EConvertError &error) {
        EXPECT_STREQ(error.what(), ("'" + text + "' は整数ではありません").c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(NumberText, StrToIntRejects,
                         testing::Values("", " ", "-", "+", "7 ", "4-1", "-1-1", "10-1", "1-1", "--1", "+-1", "\t7",
                                         "1.0", "1E3", "0x10", "2147483648", "-2147483649", "99999999999999999999",
                                         "-00000000000002147483649"));

TEST(IntToStr, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(47), "47");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(-1) + IntToStr(-1), "-1-1");
}

// ---------------------------------------------------------------- Power and range checks

TEST(Power, ExactPowersOfTenAndCorrectlyRoundedReciprocals)
{
    EXPECT_SAME_LD(Power(10, 0), 1.0L);
    EXPECT_SAME_LD(Power(0, 0), 1.0L);
    EXPECT_SAME_LD(Power(0, 3), 0.0L);
    EXPECT_SAME_LD(Power(-7.5L, 0), 1.0L);
    unsigned __int128 five = 1;
    for (int n = 0; n <= 27; ++n) {
        // 10^n = 5^n * 2^n, and 5^27 still fits the 64-bit significand.
        EXPECT_SAME_LD(Power(10, n), std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(five)), n))
            << "n = " << n;
        five *= 5;
    }
    EXPECT_SAME_LD(Power(10, -1), 0.1L);
    EXPECT_SAME_LD(Power(10, -2), 0.01L);
    EXPECT_SAME_LD(Power(10, -2), StrToFloat("0.01"));
    EXPECT_SAME_LD(Power(2, -3), 0.125L);
    EXPECT_SAME_LD(Power(-2, 3), -8.0L);
    EXPECT_SAME_LD(Power(2, 16383), std::ldexp(1.0L, 16383));
}

TEST(Power, NonIntegralExponentsGoThroughLogarithms)
{
    EXPECT_NEAR(static_cast<double>(Power(4, 0.5L)), 2.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(Power(10, 2.5L)), 316.22776601683793, 1e-12);
    EXPECT_NEAR(static_cast<double>(Power(10, -0.5L)), 0.31622776601683794, 1e-15);
}

TEST(Power, ResultsBeyondTheRangeAreOverflowErrors)
{
    EXPECT_THROW(Power(10, 5000), EOverflow);
    EXPECT_THROW(Power(0, -1), EOverflow);
    EXPECT_THROW(Power(-2, 0.5L), EOverflow);
    EXPECT_SAME_LD(Power(10, -5000), 0.0L);
}

TEST(CheckedResult, PassesFiniteValuesAndRejectsInfinitiesAndNaNs)
{
    EXPECT_SAME_LD(CheckedResult(LDBL_MAX), LDBL_MAX);
    EXPECT_SAME_LD(CheckedResult(-0.0L), -0.0L);
    const long double huge = LDBL_MAX;
    try {
        CheckedResult(huge * 2);
        ADD_FAILURE() << "an infinity passed";
    } catch (const EOverflow &error) {
        EXPECT_STREQ(error.what(), "浮動小数点数のオーバーフロー");
    }
    EXPECT_THROW(CheckedResult(-huge * 2), EOverflow);
    EXPECT_THROW(CheckedResult(std::nanl("")), EOverflow);
}

} // namespace
