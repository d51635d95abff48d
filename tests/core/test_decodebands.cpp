// DecodeBands: the code tab's list indices to the result text. Digit and
// multiplier list indices are written as the colours' enumerators, which they
// equal (bcGold is multiplier index 10, bcSilver 11); tolerance indices follow
// the code tab's list, which is ordered by colour.
#include "ExactDecimal.h"
#include "colorcode/NumberText.h"
#include "convert/DecodeBands.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The code tab's tolerance list order, so that tGold is index 5 and tNone index 7.
enum CodeTolerance { tBrown, tRed, tGreen, tBlue, tViolet, tGold, tSilver, tNone };
// The index a list reports when nothing is selected.
constexpr int NoSelection = -1;

// Saves the global decimal separator on construction and restores it on destruction, so a test
// that switches it cannot change the separator seen by later tests.
class SeparatorFixture
{
public:
    SeparatorFixture()
        : saved(DecimalSeparator())
    {
    }
    ~SeparatorFixture() { SetDecimalSeparator(saved); }

private:
    char saved;
};

struct DecodeRow
{
    TResistorKind Kind;
    int Digit1, Digit2, Digit3, Multiplier, Tolerance;
    const char *Expected;
};

// Gives gtest a readable description of each parameter in failure messages, instead of raw bytes.
void PrintTo(const DecodeRow &row, std::ostream *os)
{
    *os << (row.Kind == rkPrecision ? "precision " : "general ") << row.Digit1 << ',' << row.Digit2 << ',' << row.Digit3
        << " x" << row.Multiplier << " tol " << row.Tolerance;
}

class DecodeTest : public testing::TestWithParam<DecodeRow>
{
};

TEST_P(DecodeTest, SelectionsGiveTheResultText)
{
    const DecodeRow &row = GetParam();
    EXPECT_EQ(DecodeBands(row.Kind, row.Digit1, row.Digit2, row.Digit3, row.Multiplier, row.Tolerance), row.Expected);
}

// Example traces: yellow, violet with gold is 47 × 10^-1 = 4.7Ω, and with red it is 4700Ω = 4.7kΩ.
// Precision yellow, violet, green with brown is 475 × 10 = 4.75kΩ. White, white with white is 99 ×
// 10^9 = 99GΩ, since GΩ is the largest unit. General rows pass black as the third digit, which is
// not read.
INSTANTIATE_TEST_SUITE_P(
    ListedColours, DecodeTest,
    testing::Values(DecodeRow {rkGeneral, bcBlack, bcBlack, bcBlack, bcBlack, tGold, "0Ω ±5%"},
                    DecodeRow {rkGeneral, bcBrown, bcBlack, bcBlack, bcGold, tGold, "1Ω ±5%"},
                    DecodeRow {rkGeneral, bcYellow, bcViolet, bcBlack, bcGold, tGold, "4.7Ω ±5%"},
                    DecodeRow {rkGeneral, bcYellow, bcViolet, bcBlack, bcRed, tGold, "4.7kΩ ±5%"},
                    DecodeRow {rkGeneral, bcYellow, bcViolet, bcBlack, bcSilver, tSilver, "0.47Ω ±10%"},
                    DecodeRow {rkGeneral, bcBlack, bcBrown, bcBlack, bcSilver, tSilver, "0.01Ω ±10%"},
                    DecodeRow {rkGeneral, bcBrown, bcBlack, bcBlack, bcRed, tGold, "1kΩ ±5%"},
                    DecodeRow {rkGeneral, bcRed, bcRed, bcBlack, bcOrange, tGold, "22kΩ ±5%"},
                    DecodeRow {rkGeneral, bcWhite, bcWhite, bcBlack, bcYellow, tGold, "990kΩ ±5%"},
                    DecodeRow {rkGeneral, bcBlue, bcGray, bcBlack, bcGreen, tGold, "6.8MΩ ±5%"},
                    DecodeRow {rkGeneral, bcWhite, bcWhite, bcBlack, bcWhite, tNone, "99GΩ ±20%"},
                    DecodeRow {rkPrecision, bcBrown, bcBlack, bcBlack, bcBlack, tBrown, "100Ω ±1%"},
                    DecodeRow {rkPrecision, bcWhite, bcWhite, bcWhite, bcBlack, tBrown, "999Ω ±1%"},
                    DecodeRow {rkPrecision, bcYellow, bcViolet, bcGreen, bcBrown, tBrown, "4.75kΩ ±1%"},
                    DecodeRow {rkPrecision, bcBrown, bcRed, bcOrange, bcSilver, tViolet, "1.23Ω ±0.1%"},
                    DecodeRow {rkPrecision, bcBrown, bcBlack, bcBlack, bcViolet, tViolet, "1GΩ ±0.1%"},
                    DecodeRow {rkPrecision, bcWhite, bcWhite, bcWhite, bcWhite, tNone, "999GΩ ±20%"}));

// Lists without a selection (-1), restored from a settings file.
INSTANTIATE_TEST_SUITE_P(MissingSelections, DecodeTest,
                         testing::Values(
                             // No tolerance: the text ends with the blank.
                             DecodeRow {rkGeneral, bcBlack, bcBlack, bcBlack, bcBlack, NoSelection, "0Ω "},
                             // No multiplier: exponent -1, as gold.
                             DecodeRow {rkGeneral, bcBrown, bcBlack, bcBlack, NoSelection, tGold, "1Ω ±5%"},
                             // No first digit: "-10" is a negative integer, which never steps up a unit.
                             DecodeRow {rkGeneral, NoSelection, bcBlack, bcBlack, bcBlack, tGold, "-10Ω ±5%"},
                             DecodeRow {rkGeneral, NoSelection, bcBlack, bcBlack, bcRed, tGold, "-1000Ω ±5%"},
                             DecodeRow {rkPrecision, NoSelection, bcBlack, bcBlack, bcBlack, tBrown, "-100Ω ±1%"},
                             // The third list is not read for a general resistor, even without a selection.
                             DecodeRow {rkGeneral, bcBrown, bcBlack, NoSelection, bcRed, tGold, "1kΩ ±5%"}));

// The digit indices are joined as text before being read as an integer. A -1 after the first
// position puts a minus sign inside the text, for example brown then none gives "1-1", which is no
// integer.
struct FailingDigits
{
    TResistorKind Kind;
    int Digit1, Digit2, Digit3;
    const char *Message;
};

class DecodeFailureTest : public testing::TestWithParam<FailingDigits>
{
};

TEST_P(DecodeFailureTest, MinusAfterTheFirstCharacterIsNoInteger)
{
    const FailingDigits &row = GetParam();
    // try and catch are used instead of EXPECT_THROW so the exception's message text can be
    // compared.
    try {
        // Multiplier and tolerance are fixed at valid indices, so only the digit selections can
        // cause the error.
        DecodeBands(row.Kind, row.Digit1, row.Digit2, row.Digit3, bcBlack, tGold);
        FAIL() << "no error for " << row.Message;
    } catch (const EConvertError &error) {
        EXPECT_STREQ(error.what(), row.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MissingDigitSelections, DecodeFailureTest,
    testing::Values(FailingDigits {rkGeneral, bcBrown, NoSelection, bcBlack, "'1-1' は整数ではありません"},
                    FailingDigits {rkGeneral, NoSelection, NoSelection, bcBlack, "'-1-1' は整数ではありません"},
                    FailingDigits {rkPrecision, bcBrown, bcBlack, NoSelection, "'10-1' は整数ではありません"},
                    FailingDigits {rkPrecision, bcBrown, NoSelection, bcBlack, "'1-10' は整数ではありません"}));

class DecodeEveryCombination : public testing::TestWithParam<char>
{
protected:
    SeparatorFixture separator;
};

// Every entry combination of the lists gives the exact decimal of its value in
// the largest unit that keeps it at 1 or more, with no floating-point residue.
TEST_P(DecodeEveryCombination, TextIsTheExactDecimalOfTheBands)
{
    // The separator is global state; the fixture member restores it after the test.
    const char point = GetParam();
    SetDecimalSeparator(point);
    // Multiplier list indices 0 to 11 map to these exponents: 0 to 9 for the digit colours, then
    // -1 for gold and -2 for silver.
    const int exponents[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2};
    // Tolerance texts in the code tab's colour order, indexed like the tolerance list passed to
    // DecodeBands.
    const char *const tolerances[8] = {"±1%", "±2%", "±0.5%", "±0.25%", "±0.1%", "±5%", "±10%", "±20%"};

    std::vector<std::string> mismatches;
    for (TResistorKind kind : {rkGeneral, rkPrecision}) {
        // General resistors run only d3 = 0, since their third list is ignored. That gives 10 × 10
        // × 12 × 8 = 9600 general cases and 96000 precision ones.
        const int thirdDigits = kind == rkPrecision ? 10 : 1;
        for (int d1 = 0; d1 < 10; ++d1)
            for (int d2 = 0; d2 < 10; ++d2)
                for (int d3 = 0; d3 < thirdDigits; ++d3)
                    for (int m = 0; m < 12; ++m)
                        for (int t = 0; t < 8; ++t) {
                            // For example, d1 = 4, d2 = 7, d3 = 5 gives 475 for a precision
                            // resistor and 47 for a general one.
                            const int digits = kind == rkPrecision ? 100 * d1 + 10 * d2 + d3 : 10 * d1 + d2;
                            const std::string expected
                                = ExactResistance(digits, exponents[m], point) + " " + tolerances[t];
                            const std::string actual = DecodeBands(kind, d1, d2, d3, m, t);
                            // Every combination is still checked, but at most five mismatches are
                            // kept so a failure's output stays readable.
                            if (actual != expected && mismatches.size() < 5)
                                mismatches.push_back(actual + " instead of " + expected);
                        }
    }
    EXPECT_TRUE(mismatches.empty()) << testing::PrintToString(mismatches);
}

INSTANTIATE_TEST_SUITE_P(Separators, DecodeEveryCombination, testing::Values('.', ','));

} // namespace
