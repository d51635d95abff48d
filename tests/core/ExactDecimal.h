// Expected texts of resistances built from integers alone, so that the tests
// judge the floating-point routines of the conversions without using them.
#pragma once

#include <cstdint>
#include <string>

// mantissa x 10^exponent (mantissa >= 0) as the shortest exact decimal text:
// no exponent, no trailing zeros after the separator, "0" before it below 1.
inline std::string ExactDecimal(std::int64_t mantissa, int exponent, char separator)
{
    if (mantissa == 0)
        return "0";
    std::string text = std::to_string(mantissa);
    if (exponent >= 0)
        return text + std::string(static_cast<std::size_t>(exponent), '0');
    const std::size_t decimals = static_cast<std::size_t>(-exponent);
    if (text.size() <= decimals)
        text.insert(0, decimals - text.size() + 1, '0');
    text.insert(text.size() - decimals, 1, separator);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == separator)
        text.pop_back();
    return text;
}

inline std::int64_t PowerOfTen(int exponent)
{
    std::int64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// The resistance mantissa x 10^exponent ohms (mantissa 0 to 999) with the
// largest unit of "Ω", "kΩ", "MΩ", "GΩ" that keeps it at 1 or more.
inline std::string ExactResistance(std::int64_t mantissa, int exponent, char separator)
{
    static const char *const units[] = {"Ω", "kΩ", "MΩ", "GΩ"};
    int unit = 0;
    while (unit < 3 && mantissa > 0) {
        // Is mantissa x 10^(exponent - 3 x unit) at least 1000?
        const int shift = 3 + 3 * unit - exponent;
        if (shift > 0 && mantissa < PowerOfTen(shift))
            break;
        ++unit;
    }
    return ExactDecimal(mantissa, exponent - 3 * unit, separator) + units[unit];
}
