// The colour code vocabulary shared by both conversions and both pictures:
// the thirteen band colours, the two resistor kinds, the item lists of the
// main window's drop-down lists and what each item index stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum TBandColor {
    bcBlack,
    bcBrown,
    bcRed,
    bcOrange,
    bcYellow,
    bcGreen,
    bcBlue,
    bcViolet,
    bcGray,
    bcWhite,
    bcGold,
    bcSilver,
    bcNone
};

enum TResistorKind { rkGeneral, rkPrecision };

// A 24-bit display colour written 0xBBGGRR: blue in the high byte, red in the low byte.
using TColor = std::uint32_t;

constexpr int BandColorCount = 13;

std::string_view ColorName(TBandColor color);
std::optional<int> ColorDigit(TBandColor color);
std::optional<int> ColorExponent(TBandColor color);
// Empty for the colours that are never tolerance bands.
std::string_view ToleranceText(TBandColor color);
std::optional<TBandColor> ToleranceColor(std::string_view toleranceText);
// bcNone has none: it is painted with the picture's body colour.
std::optional<TColor> DisplayColor(TBandColor color);

// The colour whose digit is 0-9, and the colour whose multiplier exponent is -2..9.
std::optional<TBandColor> DigitColor(int digit);
std::optional<TBandColor> ExponentColor(int exponent);

int DigitBandCount(TResistorKind kind);
int BandSlotCount(TResistorKind kind);
std::string_view KindCaption(TResistorKind kind);

// Item lists of the drop-down lists. An index outside a list stands for no colour.
const std::vector<std::string_view> &DigitListItems();          // ComboBox1, ComboBox2, ComboBox3
const std::vector<std::string_view> &MultiplierListItems();     // ComboBox4
const std::vector<std::string_view> &CodeToleranceListItems();  // ComboBox5, ordered by colour
const std::vector<std::string_view> &UnitListItems();           // ComboBox6
const std::vector<std::string_view> &ValueToleranceListItems(); // ComboBox7, ordered by tolerance

std::optional<TBandColor> DigitListColor(int index);
std::optional<TBandColor> MultiplierListColor(int index);
std::optional<TBandColor> CodeToleranceListColor(int index);
std::optional<TBandColor> ValueToleranceListColor(int index);
std::optional<int> DigitListIndex(TBandColor color);
std::optional<int> MultiplierListIndex(TBandColor color);
std::optional<int> CodeToleranceListIndex(TBandColor color);
std::optional<int> ValueToleranceListIndex(TBandColor color);

// Decimal exponent of a unit text ("Ω" 0, "kΩ" 3, "MΩ" 6, "GΩ" 9).
std::optional<int> UnitExponent(std::string_view unitText);
// Exponent of an index of the unit list: 3 x index, so -1 (no selection) gives -3.
int UnitListExponent(int unitIndex);
