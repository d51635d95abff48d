// Fuzz target for StrToFloat and StrToInt: any byte string, under either
// decimal separator, must either convert or fail with the conversion error
// naming the whole text, and the choice between the two must match a small,
// separate reading of the number grammar. Accepted float texts must give the
// correctly rounded value, which glibc's strtold computes independently.
//
// Input: byte 0 picks the separator ("." or ","), the rest is the text.
#include "colorcode/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct TFloatText
{
    bool Negative = false;
    std::string Whole;
    std::string Fraction;
    bool ExponentNegative = false;
    int Exponent = 0;
};

// Reads text by the number grammar; nothing when it is not of that form. The
// range is judged by the caller.
std::optional<TFloatText> ReadFloatGrammar(const std::string &text, char separator)
{
    TFloatText number;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        number.Negative = text[i++] == '-';
    bool mantissaRead = false;
    while (i < n && IsDigit(text[i])) {
        number.Whole += text[i++];
        mantissaRead = true;
    }
    if (i < n && text[i] == separator) {
        ++i;
        mantissaRead = true;
        while (i < n && IsDigit(text[i]))
            number.Fraction += text[i++];
    }
    if (!mantissaRead)
        return std::nullopt;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            number.ExponentNegative = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && number.Exponent < 500)
            number.Exponent = number.Exponent * 10 + (text[i++] - '0');
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;
    return number;
}

// Decimal exponent of the leading significant digit (d.ddd x 10^result), or
// nothing for a value of zero.
std::optional<long> LeadingExponent(const TFloatText &number)
{
    const long exponent = number.ExponentNegative ? -number.Exponent : number.Exponent;
    const size_t firstWhole = number.Whole.find_first_not_of('0');
    if (firstWhole != std::string::npos)
        return long(number.Whole.size() - firstWhole) - 1 + exponent;
    const size_t firstFraction = number.Fraction.find_first_not_of('0');
    if (firstFraction != std::string::npos)
        return -long(firstFraction) - 1 + exponent;
    return std::nullopt;
}

long double ReferenceValue(const TFloatText &number)
{
    std::string plain = (number.Negative ? "-0" : "0") + number.Whole + "." + number.Fraction + "e"
        + (number.ExponentNegative ? "-" : "") + std::to_string(number.Exponent);
    return std::strtold(plain.c_str(), nullptr);
}

std::optional<long long> ReadIntGrammar(const std::string &text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == n)
        return std::nullopt;
    long long value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL)
        return std::nullopt;
    return value;
}

// An exception's what() is a C string: a message ends at the first NUL byte
// of the text it names.
std::string Message(const std::string &text, const char *tail)
{
    const std::string message = "'" + text + tail;
    return message.substr(0, message.find('\0'));
}

[[noreturn]] void Fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s for a text of %zu bytes\n", what, text.size());
    std::abort();
}

void CheckFloat(const std::string &text, char separator)
{
    const std::optional<TFloatText> grammar = ReadFloatGrammar(text, separator);
    std::optional<long> leading;
    if (grammar)
        leading = LeadingExponent(*grammar);
    // The largest extended value is 1.19 x 10^4932; right at that decade the
    // digits decide, and the reference below does not model them.
    const bool nearTop = leading && *leading == 4932;
    const bool inRange = grammar && (!leading || *leading < 4932);

    long double value;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError &error) {
        if (inRange)
            Fail("StrToFloat refused a number", text);
        if (error.what() != Message(text, "' は浮動小数点数ではありません"))
            Fail("StrToFloat: wrong message", text);
        return;
    }
    if (!grammar || (!inRange && !nearTop))
        Fail("StrToFloat accepted a text that is no number", text);
    if (!std::isfinite(value))
        Fail("StrToFloat gave an infinity or NaN", text);
    // Below the normal range the rule is "0 or the nearest value"; above it
    // nothing more is checked.
    if (!leading) {
        if (value != 0 || std::signbit(value) != grammar->Negative)
            Fail("StrToFloat: zero text gave another value", text);
        return;
    }
    if (nearTop || *leading < -4930)
        return;
    const long double expected = ReferenceValue(*grammar);
    if (value != expected)
        Fail("StrToFloat: not the correctly rounded value", text);
}

void CheckInt(const std::string &text)
{
    const std::optional<long long> expected = ReadIntGrammar(text);
    int value;
    try {
        value = StrToInt(text);
    } catch (const EConvertError &error) {
        if (expected)
            Fail("StrToInt refused an integer", text);
        if (error.what() != Message(text, "' は整数ではありません"))
            Fail("StrToInt: wrong message", text);
        return;
    }
    if (!expected)
        Fail("StrToInt accepted a text that is no integer", text);
    if (value != *expected)
        Fail("StrToInt: wrong value", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    SetDecimalSeparator(separator);
    CheckFloat(text, separator);
    CheckInt(text);
    return 0;
}
