// The colour code table: every text has the bytes the program writes in code
// page 932 (settings file, other programs reading it), every colour its digit,
// multiplier and display colour, and each drop-down list its own index mapping.
#include "colorcode/ColorCode.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

// The code page 932 bytes of a UTF-8 text, as two-digit hex numbers joined by blanks.
std::string Cp932Bytes(std::string_view utf8)
{
    // If the platform's iconv cannot produce CP932, the returned text matches no expected byte
    // string, so every comparison fails visibly instead of the test crashing.
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "iconv has no CP932";
    std::string in(utf8);
    // UTF-8 uses at least one byte per character and CP932 at most two, so twice the input size
    // plus a margin always holds the converted text.
    std::string out(in.size() * 2 + 4, '\0');
    char *inPtr = in.data();
    char *outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    // iconv advances both pointers and lowers both counts as it converts, and returns (size_t)-1
    // when a character cannot be converted or the buffer is too small.
    const std::size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (converted == static_cast<std::size_t>(-1))
        return "not convertible";
    // outLeft is the unused tail of the buffer, so this cuts the output down to the bytes actually
    // written.
    out.resize(out.size() - outLeft);

    std::string hex;
    for (unsigned char byte : out) {
        static const char digits[] = "0123456789ABCDEF";
        if (!hex.empty())
            hex += ' ';
        // The high nibble comes first, so byte 0x81 becomes "81" and the bytes join as "81 7D".
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

// One row per colour: nullopt marks a colour that has no digit, no multiplier exponent or no
// display colour.
struct ColorRow
{
    TBandColor Color;
    const char *NameBytes;
    std::optional<int> Digit;
    std::optional<int> Exponent;
    const char *ToleranceBytes; // empty for colours that are never tolerance bands
    // Red's 0x0000FF and blue's 0xFF0000 show that the low byte holds the red component.
    std::optional<TColor> Display;
};

class ColorTableTest : public testing::TestWithParam<ColorRow>
{
};

TEST_P(ColorTableTest, ColourHasItsBytesDigitMultiplierToleranceAndDisplayColour)
{
    const ColorRow &row = GetParam();
    EXPECT_EQ(Cp932Bytes(ColorName(row.Color)), row.NameBytes);
    EXPECT_EQ(ColorDigit(row.Color), row.Digit);
    EXPECT_EQ(ColorExponent(row.Color), row.Exponent);
    EXPECT_EQ(Cp932Bytes(ToleranceText(row.Color)), row.ToleranceBytes);
    EXPECT_EQ(DisplayColor(row.Color), row.Display);
    // The reverse lookup is only checked for tolerance colours, since the others have an empty
    // tolerance text.
    if (*row.ToleranceBytes) {
        EXPECT_EQ(ToleranceColor(ToleranceText(row.Color)), row.Color);
    }
}

// "±" is 81 7D; digits, "." and "%" are single ASCII bytes.
INSTANTIATE_TEST_SUITE_P(
    AllColors, ColorTableTest,
    testing::Values(ColorRow {bcBlack, "8D 95", 0, 0, "", 0x000000},
                    ColorRow {bcBrown, "92 83", 1, 1, "81 7D 31 25", 0x000080},
                    ColorRow {bcRed, "90 D4", 2, 2, "81 7D 32 25", 0x0000FF},
                    ColorRow {bcOrange, "9E F2", 3, 3, "", 0x4080FF}, ColorRow {bcYellow, "89 A9", 4, 4, "", 0x00FFFF},
                    ColorRow {bcGreen, "97 CE", 5, 5, "81 7D 30 2E 35 25", 0x008000},
                    ColorRow {bcBlue, "90 C2", 6, 6, "81 7D 30 2E 32 35 25", 0xFF0000},
                    ColorRow {bcViolet, "8E 87", 7, 7, "81 7D 30 2E 31 25", 0x800080},
                    ColorRow {bcGray, "8A 44", 8, 8, "", 0x808080}, ColorRow {bcWhite, "94 92", 9, 9, "", 0xFFFFFF},
                    ColorRow {bcGold, "8B E0", std::nullopt, -1, "81 7D 35 25", 0x00D7FF},
                    ColorRow {bcSilver, "8B E2", std::nullopt, -2, "81 7D 31 30 25", 0xC0C0C0},
                    ColorRow {bcNone, "96 B3", std::nullopt, std::nullopt, "81 7D 32 30 25", std::nullopt}));

// The unit list has exactly three items, with exponents 0, 3 and 6. UnitListExponent(-1), the list
// without a selection, follows the same 3 × index rule and gives -3. A unit text with a trailing
// blank is not recognised.
TEST(UnitTexts, UnitListItemsHaveTheirBytesAndExponents)
{
    const std::vector<std::string> bytes = {"83 B6", "6B 83 B6", "4D 83 B6"};
    ASSERT_EQ(UnitListItems().size(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cp932Bytes(UnitListItems()[i]), bytes[i]);
        EXPECT_EQ(UnitExponent(UnitListItems()[i]), 3 * static_cast<int>(i));
        EXPECT_EQ(UnitListExponent(static_cast<int>(i)), 3 * static_cast<int>(i));
    }
    EXPECT_EQ(UnitExponent("GΩ"), 9);
    EXPECT_EQ(UnitListExponent(-1), -3);
    EXPECT_EQ(UnitExponent("Ω "), std::nullopt);
}

// The code tab lists its tolerances by colour, the value tab by size: the same
// index stands for different colours, the same colour for the same text.
TEST(ToleranceLists, EachListMapsItsIndicesToItsOwnColours)
{
    // The code tab keeps colour order: brown, red, green, blue, violet, gold, silver, none. The
    // value tab orders the same eight colours by tolerance size, from ±0.1% to ±20%.
    const std::vector<TBandColor> codeTab = {bcBrown, bcRed, bcGreen, bcBlue, bcViolet, bcGold, bcSilver, bcNone};
    const std::vector<TBandColor> valueTab = {bcViolet, bcBlue, bcGreen, bcBrown, bcRed, bcGold, bcSilver, bcNone};
    const std::vector<std::string> valueTabItemBytes
        = {"81 7D 30 2E 31 25", "81 7D 30 2E 32 35 25", "81 7D 30 2E 35 25", "81 7D 31 25",
           "81 7D 32 25",       "81 7D 35 25",          "81 7D 31 30 25",    "81 7D 32 30 25"};
    ASSERT_EQ(CodeToleranceListItems().size(), codeTab.size());
    ASSERT_EQ(ValueToleranceListItems().size(), valueTab.size());
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const std::size_t at = static_cast<std::size_t>(i);
        EXPECT_EQ(CodeToleranceListColor(i), codeTab[at]);
        EXPECT_EQ(CodeToleranceListIndex(codeTab[at]), i);
        // Code tab items are the colour names themselves, while value tab items are the tolerance
        // texts.
        EXPECT_EQ(CodeToleranceListItems()[at], ColorName(codeTab[at]));
        EXPECT_EQ(ValueToleranceListColor(i), valueTab[at]);
        EXPECT_EQ(ValueToleranceListIndex(valueTab[at]), i);
        EXPECT_EQ(Cp932Bytes(ValueToleranceListItems()[at]), valueTabItemBytes[at]);
    }
    // Index 3 gives blue on the code tab but brown on the value tab, so an index must be read with
    // its own list's function.
    EXPECT_EQ(CodeToleranceListColor(3), bcBlue);
    EXPECT_EQ(ValueToleranceListColor(3), bcBrown);
    // Indices outside 0 to 7 have no colour, including -1 for a list without a selection.
    for (int outside : {-1, 8})
        EXPECT_EQ(ValueToleranceListColor(outside), std::nullopt) << outside;
    EXPECT_EQ(CodeToleranceListColor(-1), std::nullopt);
    // Colours that are never tolerance bands have no index in either tolerance list.
    for (TBandColor never : {bcBlack, bcOrange, bcYellow, bcGray, bcWhite}) {
        EXPECT_EQ(CodeToleranceListIndex(never), std::nullopt) << never;
        EXPECT_EQ(ValueToleranceListIndex(never), std::nullopt) << never;
    }
}

// The digit list holds the ten digit colours in digit order. The multiplier list holds those same
// ten colours for exponents 0 to 9, then gold for exponent -1 at index 10 and silver for exponent
// -2 at index 11.
TEST(BandLists, DigitAndMultiplierListsOfferNoBandWithoutItsNumber)
{
    ASSERT_EQ(DigitListItems().size(), 10u);
    ASSERT_EQ(MultiplierListItems().size(), 12u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(DigitListColor(i));
        EXPECT_EQ(ColorDigit(*DigitListColor(i)), i);
        EXPECT_EQ(ColorExponent(*MultiplierListColor(i)), i);
        EXPECT_EQ(DigitColor(i), DigitListColor(i));
        EXPECT_EQ(ExponentColor(i), MultiplierListColor(i));
    }
    EXPECT_EQ(MultiplierListColor(10), bcGold);
    EXPECT_EQ(MultiplierListColor(11), bcSilver);
    EXPECT_EQ(Cp932Bytes(MultiplierListItems()[10]), "8B E0");
    EXPECT_EQ(Cp932Bytes(MultiplierListItems()[11]), "8B E2");
    EXPECT_EQ(ExponentColor(-1), bcGold);
    EXPECT_EQ(ExponentColor(-2), bcSilver);
    // Exponents 10 and 11 have no colour, even though 10 and 11 are valid multiplier list indices,
    // and nothing lies below silver's -2.
    for (int noColor : {-3, 10, 11})
        EXPECT_EQ(ExponentColor(noColor), std::nullopt) << noColor;
    for (int outside : {-1, 12})
        EXPECT_EQ(MultiplierListColor(outside), std::nullopt) << outside;
    EXPECT_EQ(DigitListColor(10), std::nullopt);
    // bcNone is in neither the digit nor the multiplier list, and gold is no digit.
    EXPECT_EQ(DigitListIndex(bcNone), std::nullopt);
    EXPECT_EQ(MultiplierListIndex(bcNone), std::nullopt);
    EXPECT_EQ(DigitListIndex(bcGold), std::nullopt);
}

// Each kind has its digit bands plus one multiplier and one tolerance slot: 2 + 2 = 4 for general
// resistors, 3 + 2 = 5 for precision ones.
TEST(ResistorKinds, GeneralHasTwoDigitBandsAndPrecisionThree)
{
    EXPECT_EQ(DigitBandCount(rkGeneral), 2);
    EXPECT_EQ(BandSlotCount(rkGeneral), 4);
    EXPECT_EQ(DigitBandCount(rkPrecision), 3);
    EXPECT_EQ(BandSlotCount(rkPrecision), 5);
    EXPECT_EQ(KindCaption(rkGeneral), "一般抵抗");
    EXPECT_EQ(KindCaption(rkPrecision), "精密抵抗");
}

} // namespace
