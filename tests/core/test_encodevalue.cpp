// The value tab's computation: ReduceValue's checks and reduction, the bands
// AssignBands chooses, and the round trip through the code tab's DecodeBands.
#include "ExactDecimal.h"
#include "colorcode/NumberText.h"
#include "convert/DecodeBands.h"
#include "convert/EncodeValue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An empty message means ReduceValue accepted the value.
const char *const Accepted = "";
const char *const TooManyPoints = "小数点は1つまでです";
const char *const NotDigits = "半角数字で入力してください";
const char *const TooLarge = "数値が大きすぎます";
const char *const TooSmall = "数値が小さすぎます";
const char *const GeneralTooPrecise = "有効数字が3桁以上か無効な数値です";
const char *const PrecisionTooPrecise = "有効数字が4桁以上か無効な数値です";

// Indices of the unit list, whose exponents are 0, 3 and 6. NoUnit is the list without a
// selection, which UnitListExponent maps to -3.
constexpr int Ohm = 0, KiloOhm = 1, MegaOhm = 2, NoUnit = -1;
// NoKind is an empty optional: no resistor kind is chosen, so the value is checked and scaled but
// not reduced to digits.
const std::optional<TResistorKind> General = rkGeneral, Precision = rkPrecision, NoKind;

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

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

// ScaledText is the value in ohms as text. Digits holds the significant digits, padded to the
// kind's digit band count. Both are empty where the check refuses the value before that stage.
struct ReduceRow
{
    std::string Text;
    int Unit;
    std::optional<TResistorKind> Kind;
    const char *Message;
    const char *ScaledText;
    const char *Digits;
    const char *ValueText = nullptr; // the typed text when not given
};

// The text is cut to 40 characters because some rows carry texts of hundreds of digits.
void PrintTo(const ReduceRow &row, std::ostream *os)
{
    *os << '"' << row.Text.substr(0, 40) << "\" unit " << row.Unit << " kind "
        << (row.Kind ? (*row.Kind == rkPrecision ? "precision" : "general") : "none");
}

class ReduceTest : public testing::TestWithParam<ReduceRow>
{
protected:
    SeparatorFixture separator;
};

TEST_P(ReduceTest, ValueIsCheckedScaledAndReduced)
{
    const ReduceRow &row = GetParam();
    const TReducedValue reduced = ReduceValue(row.Text, row.Unit, row.Kind);
    EXPECT_EQ(reduced.Message, row.Message);
    // ReduceValue writes back the typed text unchanged unless the row names a different one, as
    // for the empty text that becomes "0".
    EXPECT_EQ(reduced.ValueText, row.ValueText ? row.ValueText : row.Text);
    EXPECT_EQ(reduced.ScaledText, row.ScaledText);
    EXPECT_EQ(reduced.Digits, row.Digits);
}

// The checks run in order: a text with several points is refused as such even when it also holds
// non-digits, as "a.b.c" shows. "1" without a unit is 1 milliohm, scaled to "0.001" and too small,
// like "0.009", while "0.01" is accepted. "0.012345678901" has 14 characters and is too large
// although its value is small.
INSTANTIATE_TEST_SUITE_P(
    Checks, ReduceTest,
    testing::Values(
        // Several points are refused before any other check.
        ReduceRow {"1.2.3", Ohm, General, TooManyPoints, "", ""}, ReduceRow {"..", Ohm, General, TooManyPoints, "", ""},
        ReduceRow {"a.b.c", Ohm, NoKind, TooManyPoints, "", ""},
        // Only half-width digits and the point.
        ReduceRow {"4k7", Ohm, General, NotDigits, "", ""}, ReduceRow {" 47", Ohm, General, NotDigits, "", ""},
        ReduceRow {"47 ", Ohm, General, NotDigits, "", ""}, ReduceRow {"-5", Ohm, General, NotDigits, "", ""},
        ReduceRow {"+5", Ohm, General, NotDigits, "", ""}, ReduceRow {"1e3", Ohm, General, NotDigits, "", ""},
        ReduceRow {"1,000", Ohm, General, NotDigits, "", ""}, ReduceRow {"４７", Ohm, General, NotDigits, "", ""},
        ReduceRow {"abc", Ohm, NoKind, NotDigits, "", ""},
        // An empty text is written back as "0" and then is too small.
        ReduceRow {"", Ohm, General, TooSmall, "0", "", "0"}, ReduceRow {"", Ohm, NoKind, TooSmall, "0", "", "0"},
        ReduceRow {"0", Ohm, General, TooSmall, "0", ""}, ReduceRow {".", Ohm, Precision, TooSmall, "0", ""},
        ReduceRow {"0.009", Ohm, General, TooSmall, "0.009", ""},
        ReduceRow {"1", NoUnit, General, TooSmall, "0.001", ""},
        // The upper limit measures the scaled text: 13 characters pass, 14 do not.
        ReduceRow {"10000000000000", Ohm, General, TooLarge, "10000000000000", ""},
        ReduceRow {"10000000000", KiloOhm, General, TooLarge, "10000000000000", ""},
        ReduceRow {"10000000", MegaOhm, Precision, TooLarge, "10000000000000", ""},
        ReduceRow {"0.012345678901", Ohm, General, TooLarge, "0.012345678901", ""},
        ReduceRow {"9999999999999", Ohm, General, GeneralTooPrecise, "9999999999999", ""},
        // Exponent forms pass the length check and fail on their digits.
        ReduceRow {"1" + Repeat('0', 15), Ohm, General, GeneralTooPrecise, "1E15", ""},
        ReduceRow {"1" + Repeat('0', 15), Ohm, Precision, PrecisionTooPrecise, "1E15", ""},
        ReduceRow {"1" + Repeat('0', 20), Ohm, General, GeneralTooPrecise, "1E20", ""},
        // Too many significant digits or decimals.
        ReduceRow {"4.75", Ohm, General, GeneralTooPrecise, "4.75", ""},
        ReduceRow {"0.015", Ohm, General, GeneralTooPrecise, "0.015", ""},
        ReduceRow {"0.123", Ohm, General, GeneralTooPrecise, "0.123", ""},
        ReduceRow {"0.123", Ohm, Precision, PrecisionTooPrecise, "0.123", ""},
        ReduceRow {"1005", Ohm, Precision, PrecisionTooPrecise, "1005", ""}));

// Digits is padded to two characters for general resistors and three for precision ones, with
// leading zeros kept: 0.47Ω gives "47" or "047", and 0.5Ω gives "05" or "005". 4.7kΩ scales to
// 4700 and gives "47" or "470". "1050" fits precision as "105", since its fourth digit is zero.
INSTANTIATE_TEST_SUITE_P(Reductions, ReduceTest,
                         testing::Values(ReduceRow {"4.7", KiloOhm, General, Accepted, "4700", "47"},
                                         ReduceRow {"4.7", KiloOhm, Precision, Accepted, "4700", "470"},
                                         ReduceRow {"4.70", KiloOhm, General, Accepted, "4700", "47"},
                                         ReduceRow {"0047", Ohm, General, Accepted, "47", "47"},
                                         ReduceRow {"0.47", Ohm, General, Accepted, "0.47", "47"},
                                         ReduceRow {"0.47", Ohm, Precision, Accepted, "0.47", "047"},
                                         ReduceRow {"0.5", Ohm, General, Accepted, "0.5", "05"},
                                         ReduceRow {".5", Ohm, Precision, Accepted, "0.5", "005"},
                                         ReduceRow {"5.", Ohm, General, Accepted, "5", "05"},
                                         ReduceRow {"5", Ohm, Precision, Accepted, "5", "005"},
                                         ReduceRow {"0.01", Ohm, General, Accepted, "0.01", "01"},
                                         ReduceRow {"0.01", Ohm, Precision, Accepted, "0.01", "001"},
                                         ReduceRow {"4.75", Ohm, Precision, Accepted, "4.75", "475"},
                                         ReduceRow {"1050", Ohm, Precision, Accepted, "1050", "105"},
                                         ReduceRow {"0.1", MegaOhm, General, Accepted, "100000", "10"},
                                         // Without a unit the value is taken in milliohms.
                                         ReduceRow {"4700", NoUnit, General, Accepted, "4.7", "47"},
                                         // Without a kind nothing is reduced.
                                         ReduceRow {"4.75", KiloOhm, NoKind, Accepted, "4750", ""},
                                         ReduceRow {"100000", MegaOhm, NoKind, Accepted, "100000000000", ""}));

// A value whose multiplier band would need an exponent above 9 has no colour for
// it and is refused as too large: from 10^11 ohms for general resistors, from
// 10^12 ohms for precision ones, and the exponent-form digits "1E2" of 1E20.
INSTANTIATE_TEST_SUITE_P(MultiplierWithoutColour, ReduceTest,
                         testing::Values(ReduceRow {"99000000000", Ohm, General, Accepted, "99000000000", "99"},
                                         ReduceRow {"100000", MegaOhm, General, TooLarge, "100000000000", ""},
                                         ReduceRow {"110000000000", Ohm, General, TooLarge, "110000000000", ""},
                                         ReduceRow {"1000000000000", Ohm, General, TooLarge, "1000000000000", ""},
                                         ReduceRow {"100000", MegaOhm, Precision, Accepted, "100000000000", "100"},
                                         ReduceRow {"999000000000", Ohm, Precision, Accepted, "999000000000", "999"},
                                         ReduceRow {"1000000000000", Ohm, Precision, TooLarge, "1000000000000", ""},
                                         ReduceRow {"1" + Repeat('0', 20), Ohm, Precision, TooLarge, "1E20", ""},
                                         ReduceRow {"1" + Repeat('0', 300), Ohm, Precision, TooLarge, "1E300", ""}));

// A user whose locale writes "," types 4,7; the point is then an ordinary
// character like any other.
TEST(ReduceValueSeparator, TheLocaleSeparatorIsTheDecimalPoint)
{
    SeparatorFixture restore;
    // With ',' as separator, only commas are counted as points. So "1,2,3" has too many points,
    // while "4.7" and "1.2.3" contain a non-digit character.
    SetDecimalSeparator(',');
    const struct
    {
        const char *Text;
        int Unit;
        const char *Message, *ScaledText, *Digits;
    } rows[] = {
        {"4,7", KiloOhm, Accepted, "4700", "47"},
        {"0,47", Ohm, Accepted, "0,47", "47"},
        {",5", Ohm, Accepted, "0,5", "05"},
        {"1,2,3", Ohm, TooManyPoints, "", ""},
        {"4.7", Ohm, NotDigits, "", ""},
        {"1.2.3", Ohm, NotDigits, "", ""},
        {"0,015", Ohm, GeneralTooPrecise, "0,015", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Text);
        // All rows use the general kind, so GeneralTooPrecise is the precision message expected.
        const TReducedValue reduced = ReduceValue(row.Text, row.Unit, General);
        EXPECT_EQ(reduced.Message, row.Message);
        EXPECT_EQ(reduced.ScaledText, row.ScaledText);
        EXPECT_EQ(reduced.Digits, row.Digits);
    }
}

TEST(ReduceValueErrors, NumbersBeyondTheExtendedRangeRaiseTheNumberErrors)
{
    // A 1 followed by 5000 zeros lies beyond the extended floating-point range, so reading it
    // raises EConvertError. The message quotes the whole text.
    const std::string unreadable = "1" + Repeat('0', 5000);
    try {
        ReduceValue(unreadable, Ohm, General);
        FAIL() << "10^5000 was read";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.what(), "'" + unreadable + "' は浮動小数点数ではありません");
    }
    // Readable, but beyond the range once scaled to ohms.
    EXPECT_THROW(ReduceValue("1" + Repeat('0', 4931), MegaOhm, General), EOverflow);
    EXPECT_THROW(ReduceValue("1" + Repeat('0', 4931), MegaOhm, NoKind), EOverflow);
}

struct EncodeRow
{
    const char *Text;
    int Unit;
    int Tolerance; // index of the value tab's tolerance list, ordered by size
    TResistorKind Kind;
    const char *NamesText;
};

void PrintTo(const EncodeRow &row, std::ostream *os)
{
    *os << row.Text << " unit " << row.Unit << " tol " << row.Tolerance << ' '
        << (row.Kind == rkPrecision ? "precision" : "general");
}

class EncodeTest : public testing::TestWithParam<EncodeRow>
{
};

TEST_P(EncodeTest, ValueGivesItsBandsAndTheirNames)
{
    const EncodeRow &row = GetParam();
    // EncodeValue returns ReduceValue's result in Reduced and, for an accepted value, AssignBands'
    // result in Assignment.
    const TEncodedValue encoded = EncodeValue(row.Text, row.Unit, row.Tolerance, row.Kind);
    // ASSERT stops here for a refused value, so the band checks never run on an empty assignment.
    ASSERT_EQ(encoded.Reduced.Message, "");
    const TBandAssignment &bands = encoded.Assignment;
    EXPECT_EQ(bands.NamesText, row.NamesText);

    // The colours painted are the ones named, one per slot.
    ASSERT_EQ(bands.Bands.size(), static_cast<std::size_t>(BandSlotCount(row.Kind)));
    // An accepted value with a valid tolerance index gives every slot a colour.
    ASSERT_EQ(bands.HasColor, std::vector<bool>(bands.Bands.size(), true));
    std::string names;
    // The names rebuilt from the painted colours, joined by single blanks, must equal the
    // displayed text, so the drawing and the text cannot disagree.
    for (TBandColor color : bands.Bands)
        names += (names.empty() ? "" : " ") + std::string(ColorName(color));
    EXPECT_EQ(names, bands.NamesText);
}

// The value tab's tolerance list order, smallest first, so t5 is index 5 (gold) and t20 is index 7
// (none).
enum ValueTolerance { t01, t025, t05, t1, t2, t5, t10, t20 };

// Traces: 4.7kΩ is digits 47 with multiplier 10^2 for a general resistor, and 470 with 10^1 for a
// precision one. 0.1Ω general is digits "01" with multiplier 10^-1 (gold). 1MΩ general is 10 ×
// 10^5. 1.5kΩ with t20 puts the no-band colour in the last slot.
INSTANTIATE_TEST_SUITE_P(ValueTab, EncodeTest,
                         testing::Values(EncodeRow {"4.7", KiloOhm, t5, rkGeneral, "黄 紫 赤 金"},
                                         EncodeRow {"4.7", KiloOhm, t5, rkPrecision, "黄 紫 黒 茶 金"},
                                         EncodeRow {"100", Ohm, t1, rkPrecision, "茶 黒 黒 黒 茶"},
                                         EncodeRow {"0.47", Ohm, t5, rkGeneral, "黄 紫 銀 金"},
                                         EncodeRow {"0.47", Ohm, t5, rkPrecision, "黒 黄 紫 銀 金"},
                                         EncodeRow {"0.1", Ohm, t5, rkGeneral, "黒 茶 金 金"},
                                         EncodeRow {"0.01", Ohm, t5, rkGeneral, "黒 茶 銀 金"},
                                         EncodeRow {"0.01", Ohm, t5, rkPrecision, "黒 黒 茶 銀 金"},
                                         EncodeRow {"5", Ohm, t5, rkGeneral, "黒 緑 黒 金"},
                                         EncodeRow {"5", Ohm, t5, rkPrecision, "黒 黒 緑 黒 金"},
                                         EncodeRow {"0.5", Ohm, t5, rkGeneral, "黒 緑 金 金"},
                                         EncodeRow {"1", MegaOhm, t5, rkGeneral, "茶 黒 緑 金"},
                                         EncodeRow {"1.5", KiloOhm, t20, rkGeneral, "茶 緑 赤 無"},
                                         EncodeRow {"12.5", Ohm, t01, rkPrecision, "茶 赤 緑 金 紫"},
                                         EncodeRow {"330", Ohm, t10, rkGeneral, "橙 橙 茶 銀"},
                                         EncodeRow {"2.2", MegaOhm, t2, rkPrecision, "赤 赤 黒 黄 赤"},
                                         EncodeRow {"99000000000", Ohm, t5, rkGeneral, "白 白 白 金"},
                                         EncodeRow {"999000000000", Ohm, t5, rkPrecision, "白 白 白 白 金"},
                                         EncodeRow {"4.7", KiloOhm, t025, rkGeneral, "黄 紫 赤 青"},
                                         EncodeRow {"4.7", KiloOhm, t05, rkGeneral, "黄 紫 赤 緑"}));

// Without a kind, the value is still checked and scaled to 4700 but gets no bands. A refused value
// also gets no bands.
TEST(EncodeValueStages, NoBandsWithoutKindOrForARefusedValue)
{
    const TEncodedValue noKind = EncodeValue("4.7", KiloOhm, t5, NoKind);
    EXPECT_EQ(noKind.Reduced.Message, "");
    EXPECT_EQ(noKind.Reduced.ScaledText, "4700");
    EXPECT_TRUE(noKind.Assignment.Bands.empty());
    EXPECT_TRUE(noKind.Assignment.HasColor.empty());
    EXPECT_EQ(noKind.Assignment.NamesText, "");

    const TEncodedValue refused = EncodeValue("4.75", Ohm, t5, rkGeneral);
    EXPECT_EQ(refused.Reduced.Message, GeneralTooPrecise);
    EXPECT_TRUE(refused.Assignment.Bands.empty());
    EXPECT_EQ(refused.Assignment.NamesText, "");
}

struct ColourlessRow
{
    const char *Digits;
    const char *ScaledText;
    int Tolerance;
    TResistorKind Kind;
    const char *NamesText;
    std::vector<bool> HasColor;
};

class ColourlessSlotTest : public testing::TestWithParam<ColourlessRow>
{
};

// A slot without a colour keeps its place: no name, but both separating blanks.
TEST_P(ColourlessSlotTest, SlotWithoutColourHasNoNameButKeepsItsBlanks)
{
    const ColourlessRow &row = GetParam();
    // AssignBands is called directly, with digits, scaled texts and tolerance indices that
    // ReduceValue would refuse, to reach slots that have no colour.
    const TBandAssignment bands = AssignBands(row.Digits, row.ScaledText, row.Tolerance, row.Kind);
    EXPECT_EQ(bands.NamesText, row.NamesText);
    EXPECT_EQ(bands.HasColor, row.HasColor);
    EXPECT_EQ(bands.Bands.size(), row.HasColor.size());
}

// Tolerance index -1, or 8 outside the value list, leaves the last slot without a colour, so the
// text ends in a blank. "10" for 10^11 needs multiplier exponent 10, which has no colour. Each
// character of "1E2" is one digit band, so 'E' gets none, and 1E20's multiplier has none either.
INSTANTIATE_TEST_SUITE_P(
    NoSelectionOrUnacceptedDigits, ColourlessSlotTest,
    testing::Values(ColourlessRow {"47", "4700", -1, rkGeneral, "黄 紫 赤 ", {true, true, true, false}},
                    ColourlessRow {"470", "4700", 8, rkPrecision, "黄 紫 黒 茶 ", {true, true, true, true, false}},
                    ColourlessRow {"10", "100000000000", t5, rkGeneral, "茶 黒  金", {true, true, false, true}},
                    ColourlessRow {"1E2", "1E20", t5, rkPrecision, "茶  赤  金", {true, false, true, false, true}}));

// Every value the value tab accepts, typed in every unit, gives bands that the
// code tab decodes back to the same resistance; the values whose multiplier
// would need exponent 10 or 11 are the ones refused.
class RoundTrip : public testing::TestWithParam<char>
{
protected:
    SeparatorFixture separator;
};

TEST_P(RoundTrip, CodeTabDecodesTheAssignedBandsToTheTypedValue)
{
    const char point = GetParam();
    SetDecimalSeparator(point);
    // Tolerance texts in the value tab's order, indexed by the same tolerance index passed to
    // EncodeValue.
    const char *const toleranceTexts[8] = {"±0.1%", "±0.25%", "±0.5%", "±1%", "±2%", "±5%", "±10%", "±20%"};

    std::vector<std::string> mismatches;
    auto mismatch = [&mismatches](const std::string &what) {
        if (mismatches.size() < 5)
            mismatches.push_back(what);
    };
    for (TResistorKind kind : {rkGeneral, rkPrecision}) {
        const int largestDigits = kind == rkPrecision ? 999 : 99;
        // Only exponents 0 to 9 have colours, so the largest accepted values are 99 × 10^9 for
        // general resistors and 999 × 10^9 for precision ones. The values refused start at 10^11
        // and 10^12 ohms.
        const int boundExponent = kind == rkPrecision ? 12 : 11;
        for (int digits = 1; digits <= largestDigits; ++digits)
            for (int exponent = -2; exponent <= 11; ++exponent)
                for (int unit = Ohm; unit <= MegaOhm; ++unit) {
                    // The value digits × 10^exponent ohms, written in the chosen unit. For
                    // example, digits 47, exponent 2 and kΩ give ExactDecimal(47, -1) = "4.7",
                    // which is 4700Ω.
                    const std::string typed = ExactDecimal(digits, exponent - 3 * unit, point);
                    // The tolerance index moves with the loops, so all eight indices are covered
                    // without a further loop.
                    const int tolerance = (digits + exponent + 2 + unit) % 8;
                    const TEncodedValue encoded = EncodeValue(typed, unit, tolerance, kind);
                    const std::string context = typed + " unit " + std::to_string(unit) + ": ";

                    // This holds when digits × 10^exponent ≥ 10^boundExponent. For a general
                    // resistor, exponent 10 allows digits 1 to 9 (9 × 10^10 is "90" with
                    // multiplier 9) but refuses 10 and above. Exponent 11 refuses everything.
                    if (digits >= PowerOfTen(boundExponent - exponent)) {
                        if (encoded.Reduced.Message != TooLarge)
                            mismatch(context + "not refused as too large: \"" + encoded.Reduced.Message + "\"");
                        continue;
                    }
                    if (!encoded.Reduced.Message.empty()) {
                        mismatch(context + encoded.Reduced.Message);
                        continue;
                    }
                    // The expected value in ohms, written with the same separator.
                    const std::string scaled = ExactDecimal(digits, exponent, point);
                    if (encoded.Reduced.ScaledText != scaled)
                        mismatch(context + "scaled " + encoded.Reduced.ScaledText + " instead of " + scaled);

                    const std::vector<TBandColor> &bands = encoded.Assignment.Bands;
                    if (bands.size() != static_cast<std::size_t>(BandSlotCount(kind))) {
                        mismatch(context + "wrong number of bands");
                        continue;
                    }
                    // The code tab reads the digit colours through the digit list and the
                    // multiplier as the second-to-last band. The tolerance is read through the
                    // code tab's colour-ordered list, not the value tab's size-ordered one. A
                    // general resistor gets index 0 for the third digit, which DecodeBands does
                    // not read for that kind.
                    std::vector<int> indices;
                    for (int slot = 0; slot < DigitBandCount(kind); ++slot)
                        indices.push_back(DigitListIndex(bands[static_cast<std::size_t>(slot)]).value_or(-9));
                    if (kind == rkGeneral)
                        indices.push_back(0);
                    indices.push_back(MultiplierListIndex(bands[bands.size() - 2]).value_or(-9));
                    indices.push_back(CodeToleranceListIndex(bands.back()).value_or(-9));

                    const std::string decoded
                        = DecodeBands(kind, indices[0], indices[1], indices[2], indices[3], indices[4]);
                    // The expected text is built from integers alone, with the tolerance text
                    // looked up by value-tab index. So a tolerance read through the wrong list's
                    // order shows up as a mismatch.
                    const std::string expected
                        = ExactResistance(digits, exponent, point) + " " + toleranceTexts[tolerance];
                    if (decoded != expected)
                        mismatch(context + encoded.Assignment.NamesText + " decodes to " + decoded + " instead of "
                                 + expected);
                }
    }
    EXPECT_TRUE(mismatches.empty()) << testing::PrintToString(mismatches);
}

// Each separator runs the full round trip, so locales that write ',' are covered.
INSTANTIATE_TEST_SUITE_P(Separators, RoundTrip, testing::Values('.', ','));

} // namespace
