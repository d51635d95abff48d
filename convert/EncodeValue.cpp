// Encoding a typed value. ReduceValue judges the value by its text: the scaled
// value as FloatToStr writes it decides length, significant digits and, through
// the multiplier search, whether every band has a colour. AssignBands then only
// names colours; every refusal happens before it.
#include "convert/EncodeValue.h"

#include "colorcode/NumberText.h"

#include <algorithm>

namespace {

const char *const TooManyPoints = "小数点は1つまでです";
const char *const NotDigits = "半角数字で入力してください";
const char *const TooLarge = "数値が大きすぎます";
const char *const TooSmall = "数値が小さすぎます";
const char *const GeneralTooPrecise = "有効数字が3桁以上か無効な数値です";
const char *const PrecisionTooPrecise = "有効数字が4桁以上か無効な数値です";

// The upper limit measures the text, not the value: a fraction with many
// decimals is refused like a large value, while exponent forms pass it.
constexpr std::size_t TooLongScaledText = 14;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllZerosFrom(const std::string &text, std::size_t first)
{
    return first >= text.size() || std::all_of(text.begin() + first, text.end(), [](char c) { return c == '0'; });
}

// The significant digits of a general resistor, or none when the value needs
// more than two. Values from 0.01 to 0.99 with at most two decimals keep their
// leading zero as a digit (0.5 is 05, 0.47 is 47 after the zero is dropped).
std::optional<std::string> GeneralDigits(std::string d)
{
    if (d.size() <= 3 && d.size() >= 2 && d.front() == '0')
        return d.substr(d.size() - 2);
    if (!AllZerosFrom(d, 2))
        return std::nullopt;
    if (d.size() == 1)
        d.insert(0, "0");
    return d.substr(0, 2);
}

std::optional<std::string> PrecisionDigits(std::string d)
{
    if (d.size() < 3)
        d.insert(0, 3 - d.size(), '0');
    if (!AllZerosFrom(d, 3))
        return std::nullopt;
    return d.substr(0, 3);
}

std::optional<TBandColor> DigitCharColor(std::string_view digits, int i)
{
    if (i >= static_cast<int>(digits.size()) || !IsDigit(digits[static_cast<std::size_t>(i)]))
        return std::nullopt;
    return DigitColor(digits[static_cast<std::size_t>(i)] - '0');
}

} // namespace

std::optional<int> FindMultiplierExponent(std::string_view digits, std::string_view scaledText)
{
    // Texts are compared, not numbers: both sides are rounded to 15 digits by
    // FloatToStr, so the inexact 10^-1 and 10^-2 still match (47 x 10^-2 is 0.47).
    const long double digitValue = StrToFloat(digits);
    for (int exponent = -2; exponent <= 9; ++exponent) {
        if (FloatToStr(Power(10.0L, exponent) * digitValue) == scaledText)
            return exponent;
    }
    return std::nullopt;
}

TReducedValue ReduceValue(std::string_view valueText, int unitIndex, std::optional<TResistorKind> kind)
{
    // The point a user types is the one numbers are written with, so that
    // ScaledText, the typed text and StrToFloat agree under every locale.
    const char point = DecimalSeparator();

    TReducedValue result;
    result.ValueText = std::string(valueText);
    if (std::count(valueText.begin(), valueText.end(), point) > 1) {
        result.Message = TooManyPoints;
        return result;
    }
    if (result.ValueText.empty())
        result.ValueText = "0";
    const std::string &text = result.ValueText;
    if (!std::all_of(text.begin(), text.end(), [point](char c) { return IsDigit(c) || c == point; })) {
        result.Message = NotDigits;
        return result;
    }

    const long double factor = Power(10.0L, UnitListExponent(unitIndex));
    result.ScaledText = FloatToStr(CheckedResult(StrToFloat(text) * factor));
    if (result.ScaledText.size() >= TooLongScaledText) {
        result.Message = TooLarge;
        return result;
    }
    if (StrToFloat(result.ScaledText) < 0.01L) {
        result.Message = TooSmall;
        return result;
    }
    if (!kind)
        return result;

    std::string d = result.ScaledText;
    d.erase(std::remove(d.begin(), d.end(), point), d.end());
    const std::optional<std::string> digits = *kind == rkPrecision ? PrecisionDigits(d) : GeneralDigits(d);
    if (!digits) {
        result.Message = *kind == rkPrecision ? PrecisionTooPrecise : GeneralTooPrecise;
        return result;
    }
    // Values from 10^11 ohms (general) or 10^12 ohms (precision) on, and the
    // exponent-form digits such as 1E2 of 1E20, have no multiplier colour.
    if (!FindMultiplierExponent(*digits, result.ScaledText)) {
        result.Message = TooLarge;
        return result;
    }
    result.Digits = *digits;
    return result;
}

TBandAssignment AssignBands(std::string_view digits, std::string_view scaledText, int toleranceIndex,
                            TResistorKind kind)
{
    TBandAssignment result;
    auto addSlot = [&result](std::optional<TBandColor> color) {
        if (!result.Bands.empty())
            result.NamesText += ' ';
        result.Bands.push_back(color.value_or(bcNone));
        result.HasColor.push_back(color.has_value());
        if (color)
            result.NamesText += ColorName(*color);
    };

    for (int i = 0; i < DigitBandCount(kind); ++i)
        addSlot(DigitCharColor(digits, i));
    const std::optional<int> exponent = FindMultiplierExponent(digits, scaledText);
    addSlot(exponent ? ExponentColor(*exponent) : std::nullopt);
    addSlot(ValueToleranceListColor(toleranceIndex));
    return result;
}

TEncodedValue EncodeValue(std::string_view valueText, int unitIndex, int toleranceIndex,
                          std::optional<TResistorKind> kind)
{
    TEncodedValue result;
    result.Reduced = ReduceValue(valueText, unitIndex, kind);
    if (result.Reduced.Message.empty() && kind)
        result.Assignment = AssignBands(result.Reduced.Digits, result.Reduced.ScaledText, toleranceIndex, *kind);
    return result;
}
