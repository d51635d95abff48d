// Decoding the code tab's selections. Every intermediate number becomes text
// through FloatToStr before the next step reads it back, so the 15-digit
// rounding removes the residue of the inexact negative powers of ten (47 x 10^-1
// shows as 4.7) and each unit step starts from exactly the digits shown.
#include "convert/DecodeBands.h"

#include "colorcode/NumberText.h"

#include <array>
#include <string_view>

namespace {

// A missing selection (-1) joins as "-1": "-10" still reads as a (negative)
// integer, "1-1" does not and fails in StrToInt with that text.
std::string DigitText(TResistorKind kind, int digit1, int digit2, int digit3)
{
    std::string text = IntToStr(digit1) + IntToStr(digit2);
    if (kind == rkPrecision)
        text += IntToStr(digit3);
    return text;
}

// The multiplier list holds the ten digit colours, then gold and silver; the
// exponent of a missing selection (-1) is -1, the same as gold.
int MultiplierExponent(int multiplier)
{
    return multiplier > 9 ? 9 - multiplier : multiplier;
}

std::string ToleranceOfIndex(int tolerance)
{
    const std::optional<TBandColor> color = CodeToleranceListColor(tolerance);
    return color ? std::string(ToleranceText(*color)) : std::string();
}

} // namespace

std::string DecodeBands(TResistorKind kind, int digit1, int digit2, int digit3, int multiplier, int tolerance)
{
    const int digitValue = StrToInt(DigitText(kind, digit1, digit2, digit3));
    const long double product
        = CheckedResult(Power(10.0L, MultiplierExponent(multiplier)) * static_cast<long double>(digitValue));
    std::string valueText = FloatToStr(product);

    // Three tests one after the other, each on the text the previous one left;
    // a negative value never steps up.
    static const std::array<std::string_view, 3> largerUnits = {"kΩ", "MΩ", "GΩ"};
    std::string_view unit = "Ω";
    for (std::string_view largerUnit : largerUnits) {
        const long double value = StrToFloat(valueText);
        if (value >= 1000.0L) {
            valueText = FloatToStr(value / 1000.0L);
            unit = largerUnit;
        }
    }

    return valueText + std::string(unit) + " " + ToleranceOfIndex(tolerance);
}
