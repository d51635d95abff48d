// Value tab: a typed value checked, scaled to ohms and reduced to the
// significant digits of the resistor kind (ReduceValue), then turned into band
// colours and their names (AssignBands). Refusals are messages, not errors;
// the number routines' conversion errors propagate as exceptions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colorcode/ColorCode.h"

struct TReducedValue
{
    std::string Message;    // empty when accepted, otherwise the refusal to show
    std::string ValueText;  // what the value field shows afterwards ("0" for an empty input)
    std::string ScaledText; // the value in ohms as FloatToStr writes it
    std::string Digits;     // 2 (general) or 3 (precision) digit characters
};

struct TBandAssignment
{
    std::vector<TBandColor> Bands; // one per band slot, in slot order
    std::string NamesText;         // the colour names separated by single blanks
};

struct TEncodedValue
{
    TReducedValue Reduced;
    TBandAssignment Assignment; // empty unless accepted with a kind
};

TReducedValue ReduceValue(std::string_view valueText, int unitIndex, std::optional<TResistorKind> kind);
TBandAssignment AssignBands(std::string_view digits, std::string_view scaledText, int toleranceIndex,
                            TResistorKind kind);
TEncodedValue EncodeValue(std::string_view valueText, int unitIndex, int toleranceIndex,
                          std::optional<TResistorKind> kind);
