// Constant data of the colour code: one row per colour, lists as index maps.
#include "colorcode/ColorCode.h"

#include <array>

namespace {

// One row per TBandColor. Digit is missing for gold, silver and none, Exponent only for none.
// Tolerance is empty for colours that are never tolerance bands, and Display is missing for none.
struct TColorRow
{
    std::string_view Name;
    std::optional<int> Digit;
    std::optional<int> Exponent;
    std::string_view Tolerance;
    std::optional<TColor> Display;
};

// Rows must stay in TBandColor enum order, because Row indexes this array by the enum value.
// Display is 0xBBGGRR, so red is 0x0000FF.
constexpr std::array<TColorRow, BandColorCount> ColorTable = {{
    {"黒", 0, 0, "", 0x000000},
    {"茶", 1, 1, "±1%", 0x000080},
    {"赤", 2, 2, "±2%", 0x0000FF},
    {"橙", 3, 3, "", 0x4080FF},
    {"黄", 4, 4, "", 0x00FFFF},
    {"緑", 5, 5, "±0.5%", 0x008000},
    {"青", 6, 6, "±0.25%", 0xFF0000},
    {"紫", 7, 7, "±0.1%", 0x800080},
    {"灰", 8, 8, "", 0x808080},
    {"白", 9, 9, "", 0xFFFFFF},
    {"金", std::nullopt, -1, "±5%", 0x00D7FF},
    {"銀", std::nullopt, -2, "±10%", 0xC0C0C0},
    {"無", std::nullopt, std::nullopt, "±20%", std::nullopt},
}};

// at() throws std::out_of_range for any value outside 0..12.
const TColorRow &Row(TBandColor color)
{
    return ColorTable.at(static_cast<std::size_t>(color));
}

// Constant arrays, so that the lists are complete even for callers that run
// during the static initialisation of other files.
constexpr std::array<TBandColor, 10> DigitList
    = {bcBlack, bcBrown, bcRed, bcOrange, bcYellow, bcGreen, bcBlue, bcViolet, bcGray, bcWhite};
// Gold sits at index 10 and silver at 11; ExponentColor relies on these two places.
constexpr std::array<TBandColor, 12> MultiplierList
    = {bcBlack, bcBrown, bcRed, bcOrange, bcYellow, bcGreen, bcBlue, bcViolet, bcGray, bcWhite, bcGold, bcSilver};
constexpr std::array<TBandColor, 8> CodeToleranceList
    = {bcBrown, bcRed, bcGreen, bcBlue, bcViolet, bcGold, bcSilver, bcNone};
// Ordered by tolerance from ±0.1% to ±20%, not by colour.
constexpr std::array<TBandColor, 8> ValueToleranceList
    = {bcViolet, bcBlue, bcGreen, bcBrown, bcRed, bcGold, bcSilver, bcNone};

// Display names in list order. The views point into the constant table, so they stay valid for the
// whole program.
template<std::size_t N>
std::vector<std::string_view> Names(const std::array<TBandColor, N> &colors)
{
    std::vector<std::string_view> names;
    for (TBandColor color : colors)
        names.push_back(ColorName(color));
    return names;
}

// Any index outside the list, including -1 from a list with no selection, gives no colour.
template<std::size_t N>
std::optional<TBandColor> ColorAt(const std::array<TBandColor, N> &list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

// Linear search that returns the first match. It gives no index when the colour is not in the
// list, for example gold in DigitList.
template<std::size_t N>
std::optional<int> IndexOf(const std::array<TBandColor, N> &list, TBandColor color)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == color)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace

std::string_view ColorName(TBandColor color)
{
    return Row(color).Name;
}

std::optional<int> ColorDigit(TBandColor color)
{
    return Row(color).Digit;
}

std::optional<int> ColorExponent(TBandColor color)
{
    return Row(color).Exponent;
}

std::string_view ToleranceText(TBandColor color)
{
    return Row(color).Tolerance;
}

// The empty check keeps an empty text from matching black, the first row with an empty tolerance.
// Matching is by exact bytes, so "±5%" gives gold.
std::optional<TBandColor> ToleranceColor(std::string_view toleranceText)
{
    for (int i = 0; i < BandColorCount; ++i) {
        if (!toleranceText.empty() && ColorTable[static_cast<std::size_t>(i)].Tolerance == toleranceText)
            return static_cast<TBandColor>(i);
    }
    return std::nullopt;
}

std::optional<TColor> DisplayColor(TBandColor color)
{
    return Row(color).Display;
}

std::optional<TBandColor> DigitColor(int digit)
{
    return ColorAt(DigitList, digit);
}

// Negative exponents index MultiplierList at 9 - exponent: -1 gives 10 (gold), -2 gives 11
// (silver), -3 gives 12, which is outside the list. Exponents from 10 up also give no colour.
std::optional<TBandColor> ExponentColor(int exponent)
{
    if (exponent < 0)
        return ColorAt(MultiplierList, 9 - exponent);
    return ColorAt(DigitList, exponent);
}

int DigitBandCount(TResistorKind kind)
{
    return kind == rkPrecision ? 3 : 2;
}

int BandSlotCount(TResistorKind kind)
{
    // Two more slots than digit bands: 4 for a general resistor, 5 for a precision one.
    return DigitBandCount(kind) + 2;
}

std::string_view KindCaption(TResistorKind kind)
{
    return kind == rkPrecision ? "精密抵抗" : "一般抵抗";
}

const std::vector<std::string_view> &DigitListItems()
{
    // Built on first call; function-local static initialisation runs only once even with several
    // threads.
    static const auto items = Names(DigitList);
    return items;
}

const std::vector<std::string_view> &MultiplierListItems()
{
    static const auto items = Names(MultiplierList);
    return items;
}

const std::vector<std::string_view> &CodeToleranceListItems()
{
    static const auto items = Names(CodeToleranceList);
    return items;
}

const std::vector<std::string_view> &UnitListItems()
{
    // Only three units are listed, although UnitExponent also knows "GΩ".
    static const std::vector<std::string_view> items = {"Ω", "kΩ", "MΩ"};
    return items;
}

const std::vector<std::string_view> &ValueToleranceListItems()
{
    // None of these texts is empty, because every colour in ValueToleranceList has a tolerance in
    // the table.
    static const std::vector<std::string_view> items = [] {
        std::vector<std::string_view> texts;
        for (TBandColor color : ValueToleranceList)
            texts.push_back(ToleranceText(color));
        return texts;
    }();
    return items;
}

std::optional<TBandColor> DigitListColor(int index)
{
    return ColorAt(DigitList, index);
}

std::optional<TBandColor> MultiplierListColor(int index)
{
    return ColorAt(MultiplierList, index);
}

std::optional<TBandColor> CodeToleranceListColor(int index)
{
    return ColorAt(CodeToleranceList, index);
}

std::optional<TBandColor> ValueToleranceListColor(int index)
{
    return ColorAt(ValueToleranceList, index);
}

std::optional<int> DigitListIndex(TBandColor color)
{
    return IndexOf(DigitList, color);
}

std::optional<int> MultiplierListIndex(TBandColor color)
{
    return IndexOf(MultiplierList, color);
}

std::optional<int> CodeToleranceListIndex(TBandColor color)
{
    return IndexOf(CodeToleranceList, color);
}

std::optional<int> ValueToleranceListIndex(TBandColor color)
{
    return IndexOf(ValueToleranceList, color);
}

std::optional<int> UnitExponent(std::string_view unitText)
{
    // The position gives the exponent 3 × i: "kΩ" gives 3 and "GΩ" gives 9. Any other text,
    // differing in case or spacing, gives none.
    static const std::array<std::string_view, 4> units = {"Ω", "kΩ", "MΩ", "GΩ"};
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == unitText)
            return static_cast<int>(3 * i);
    }
    return std::nullopt;
}

int UnitListExponent(int unitIndex)
{
    // No range check: index 5 gives 15.
    return 3 * unitIndex;
}
