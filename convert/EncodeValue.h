// Value tab: a typed value checked, scaled to ohms and reduced to the
// significant digits of the resistor kind (ReduceValue), then turned into band
// colours and their names (AssignBands). Refusals are messages, not errors;
// the number routines' conversion errors propagate as exceptions.
#pragma once

#include "colorcode/ColorCode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TReducedValue
{
    std::string Message; // empty when accepted, otherwise the refusal to show
    std::string ValueText; // what the value field shows afterwards ("0" for an empty input)
    std::string ScaledText; // the value in ohms as FloatToStr writes it
    std::string Digits; // 2 (general) or 3 (precision) digit characters
};

struct TBandAssignment
{
    std::vector<TBandColor> Bands; // one per band slot, in slot order
    // One per band slot. False where the slot has no colour: a tolerance index
    // outside the list (no selection) or, for digits that ReduceValue did not
    // accept, a digit character that is no digit or a multiplier without a colour.
    // Such a slot has no name in NamesText (its separating blanks remain) and
    // bcNone in Bands only as a placeholder: it must not be painted as bcNone.
    std::vector<bool> HasColor;
    std::string NamesText; // the colour names separated by single blanks
};

struct TEncodedValue
{
    TReducedValue Reduced;
    TBandAssignment Assignment; // empty unless accepted with a kind
};

// The exponent -2..9 (the exponents that have a colour) at which digits x 10^exponent,
// written by FloatToStr, is scaledText byte for byte; none when no such exponent exists.
std::optional<int> FindMultiplierExponent(std::string_view digits, std::string_view scaledText);

TReducedValue ReduceValue(std::string_view valueText, int unitIndex, std::optional<TResistorKind> kind);
TBandAssignment AssignBands(std::string_view digits, std::string_view scaledText, int toleranceIndex,
                            TResistorKind kind);
TEncodedValue EncodeValue(std::string_view valueText, int unitIndex, int toleranceIndex,
                          std::optional<TResistorKind> kind);
