// Decimal text <-> x87 extended conversions done exactly with a small
// fixed-capacity big integer, so the results never depend on the C library's
// locale or on its rounding habits. Both directions reduce to the same idea: an
// exact integer scaled by powers of two and five, rounded once at the end.
#include "colorcode/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

char separator = '.';

constexpr std::uint32_t Pow5Table[14]
    = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
constexpr int Pow5ChunkExponent = 13;

// Large enough for the widest intermediate: about 12,000 decimal digits divided
// by 5^17,000 with room for a 70-bit quotient (about 40,000 bits).
constexpr int LimbCapacity = 1400;

// Unsigned big integer, 32-bit limbs, least significant first. Only limbs below
// `size` are ever read, so the storage stays uninitialised.
struct BigNum
{
    std::uint32_t limb[LimbCapacity];
    int size = 0;

    explicit BigNum(std::uint64_t value)
    {
        while (value != 0) {
            limb[size++] = static_cast<std::uint32_t>(value);
            value >>= 32;
        }
    }

    bool isZero() const { return size == 0; }

    void push(std::uint32_t value)
    {
        if (size == LimbCapacity)
            throw std::length_error("BigNum capacity exceeded");
        limb[size++] = value;
    }

    void trim()
    {
        while (size > 0 && limb[size - 1] == 0)
            --size;
    }

    void mulAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t product = std::uint64_t(limb[i]) * factor + carry;
            limb[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            push(static_cast<std::uint32_t>(carry));
    }

    void mulPow5(int exponent)
    {
        for (; exponent >= Pow5ChunkExponent; exponent -= Pow5ChunkExponent)
            mulAdd(Pow5Table[Pow5ChunkExponent], 0);
        if (exponent > 0)
            mulAdd(Pow5Table[exponent], 0);
    }

    // Returns the remainder. With a compile-time divisor (std::integral_constant)
    // the division becomes a multiplication, which matters for large exponents.
    template<typename Divisor>
    std::uint32_t divSmall(Divisor divisor)
    {
        std::uint64_t rest = 0;
        for (int i = size - 1; i >= 0; --i) {
            const std::uint64_t current = (rest << 32) | limb[i];
            limb[i] = static_cast<std::uint32_t>(current / divisor);
            rest = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(rest);
    }

    // floor(this / 5^exponent); returns whether anything was lost. Chained floor
    // divisions equal the single floor division by the product.
    bool divPow5(int exponent)
    {
        bool inexact = false;
        for (; exponent >= Pow5ChunkExponent; exponent -= Pow5ChunkExponent)
            inexact |= divSmall(std::integral_constant<std::uint32_t, Pow5Table[Pow5ChunkExponent]>()) != 0;
        if (exponent > 0)
            inexact |= divSmall(Pow5Table[exponent]) != 0;
        return inexact;
    }

    void shiftLeft(int bits)
    {
        if (isZero() || bits <= 0)
            return;
        const int limbs = bits / 32;
        const int rest = bits % 32;
        if (size + limbs + 1 > LimbCapacity)
            throw std::length_error("BigNum capacity exceeded");
        limb[size] = 0;
        for (int i = size; i >= 0; --i) {
            std::uint32_t value = limb[i] << rest;
            if (rest != 0 && i > 0)
                value |= limb[i - 1] >> (32 - rest);
            limb[i + limbs] = value;
        }
        for (int i = 0; i < limbs; ++i)
            limb[i] = 0;
        size += limbs + 1;
        trim();
    }

    // Returns whether a set bit was shifted out.
    bool shiftRight(int bits)
    {
        if (bits <= 0)
            return false;
        const int limbs = bits / 32;
        const int rest = bits % 32;
        if (limbs >= size) {
            const bool lost = !isZero();
            size = 0;
            return lost;
        }
        bool lost = false;
        for (int i = 0; i < limbs; ++i)
            lost |= limb[i] != 0;
        if (rest != 0)
            lost |= (limb[limbs] & ((1u << rest) - 1)) != 0;
        const int newSize = size - limbs;
        for (int i = 0; i < newSize; ++i) {
            std::uint32_t value = limb[i + limbs] >> rest;
            if (rest != 0 && i + limbs + 1 < size)
                value |= limb[i + limbs + 1] << (32 - rest);
            limb[i] = value;
        }
        size = newSize;
        trim();
        return lost;
    }

    std::uint32_t limbAt(int index) const { return index < size ? limb[index] : 0; }

    int bitLength() const
    {
        if (isZero())
            return 0;
        return (size - 1) * 32 + (32 - __builtin_clz(limb[size - 1]));
    }

    bool bit(int index) const
    {
        if (index < 0 || index / 32 >= size)
            return false;
        return (limb[index / 32] >> (index % 32)) & 1u;
    }

    bool anyBitBelow(int index) const
    {
        const int full = index / 32;
        for (int i = 0; i < full && i < size; ++i) {
            if (limb[i] != 0)
                return true;
        }
        if (full < size && index % 32 != 0)
            return (limb[full] & ((1u << (index % 32)) - 1)) != 0;
        return false;
    }

    // Bits [from, from + 64) as one word.
    std::uint64_t bits64(int from) const
    {
        // The 64 wanted bits lie within the three limbs from `first` on.
        const int first = from / 32;
        const int rest = from % 32;
        const std::uint64_t lowTwo = (std::uint64_t(limbAt(first + 1)) << 32) | limbAt(first);
        std::uint64_t value = lowTwo >> rest;
        if (rest != 0)
            value |= std::uint64_t(limbAt(first + 2)) << (64 - rest);
        return value;
    }
};

// The x87 extended format: 64-bit significand with explicit integer bit,
// 15-bit biased exponent, sign.
constexpr int ExponentBias = 16383;
constexpr int MaxExponentField = 0x7FFF;
constexpr int LowestSubnormalBit = 1 - ExponentBias - 63; // weight of the last bit of the smallest subnormal

struct Extended
{
    std::uint64_t significand;
    int exponentField;
    bool negative;
};

Extended Decompose(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    Extended parts;
    std::memcpy(&parts.significand, bytes, 8);
    const int top = bytes[8] | (bytes[9] << 8);
    parts.exponentField = top & MaxExponentField;
    parts.negative = (top & 0x8000) != 0;
    return parts;
}

long double Compose(const Extended &parts)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &parts.significand, 8);
    const int top = parts.exponentField | (parts.negative ? 0x8000 : 0);
    bytes[8] = static_cast<unsigned char>(top);
    bytes[9] = static_cast<unsigned char>(top >> 8);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct Pow5WideTable
{
    std::uint64_t value[28];
    constexpr Pow5WideTable()
        : value()
    {
        value[0] = 1;
        for (int i = 1; i < 28; ++i)
            value[i] = value[i - 1] * 5;
    }
};
constexpr Pow5WideTable Pow5Wide;

// Largest first: 14 zeros at most (a 15-digit significand never ends in 15 zeros).
constexpr std::pair<std::uint64_t, int> TrailingZeroSteps[] = {{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}};

constexpr std::uint64_t TenTo17 = 100000000000000000ull;
constexpr std::uint64_t TenTo18 = 1000000000000000000ull;

// floor(2 * significand * 2^binaryExponent * 10^scale) and whether that floor was inexact.
std::uint64_t ScaledTwice(std::uint64_t significand, int binaryExponent, int scale, bool &inexact, bool &tooLarge)
{
    const int shift = binaryExponent + scale + 1;
    if (scale >= 0 && scale <= 27 && shift <= 0) {
        // Values of everyday size: the product fits in 128 bits (5^27 < 2^63).
        unsigned __int128 product = static_cast<unsigned __int128>(significand) * Pow5Wide.value[scale];
        const int drop = -shift;
        if (drop >= 128) {
            inexact = product != 0;
            product = 0;
        } else if (drop > 0) {
            inexact = (product & ((static_cast<unsigned __int128>(1) << drop) - 1)) != 0;
            product >>= drop;
        } else {
            inexact = false;
        }
        tooLarge = (product >> 64) != 0;
        return static_cast<std::uint64_t>(product);
    }

    BigNum x(significand);
    if (scale > 0)
        x.mulPow5(scale);
    inexact = false;
    if (shift > 0)
        x.shiftLeft(shift);
    else
        inexact = x.shiftRight(-shift);
    if (scale < 0)
        inexact |= x.divPow5(-scale);
    tooLarge = x.bitLength() > 64;
    return tooLarge ? 0 : x.bits64(0);
}

// The 18-digit significand N (10^17 <= N < 10^18) of a positive normal value and
// its decimal exponent E, value ~ N * 10^(E - 18), rounded to nearest, ties to even.
void EighteenDigits(std::uint64_t significand, int binaryExponent, std::uint64_t &digits, int &decimalExponent)
{
    // A first guess at E from log10 of the value, with log2(1 + f) taken as f; it
    // is off by one only close to a power of ten, and the loop below corrects it.
    const double log2Value = binaryExponent + 62 + static_cast<double>(significand) * 0x1p-63;
    int exponent = static_cast<int>(std::floor(log2Value * 0.30102999566398119521)) + 1;
    for (;;) {
        bool inexact = false;
        bool tooLarge = false;
        const std::uint64_t twice = ScaledTwice(significand, binaryExponent, 18 - exponent, inexact, tooLarge);
        if (tooLarge || twice >= 2 * TenTo18) {
            ++exponent;
            continue;
        }
        if (twice < 2 * TenTo17) {
            --exponent;
            continue;
        }
        std::uint64_t n = twice >> 1;
        if ((twice & 1) != 0 && (inexact || (n & 1) != 0))
            ++n;
        if (n == TenTo18) {
            n = TenTo17;
            ++exponent;
        }
        digits = n;
        decimalExponent = exponent;
        return;
    }
}

[[noreturn]] void NotAFloat(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' は浮動小数点数ではありません");
}

[[noreturn]] void NotAnInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' は整数ではありません");
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Beyond this many significant digits the rest of a text only matters as
// "something non-zero follows": every midpoint between two neighbouring extended
// values has fewer significant digits (at most about 11,520), so none lies
// strictly between the truncated value and the next step of its last digit.
constexpr int KeptDigits = 12000;

// Decimal exponent bounds outside of which the value is certainly beyond the
// range (>= 10^4933) or certainly rounds to zero (< 10^-4952 < 2^-16446).
constexpr int OverflowLead = 4933;
constexpr int UnderflowLead = -4951;

// Digits of the integer and fraction part seen as one sequence.
struct DigitRun
{
    std::string_view integerPart;
    std::string_view fractionPart;

    std::size_t length() const { return integerPart.size() + fractionPart.size(); }
    char at(std::size_t index) const
    {
        return index < integerPart.size() ? integerPart[index] : fractionPart[index - integerPart.size()];
    }
};

// A 128-bit integer with the few bit queries that rounding needs, for the texts
// of everyday length and size.
struct WideNum
{
    unsigned __int128 value;

    int bitLength() const
    {
        const auto high = static_cast<std::uint64_t>(value >> 64);
        const auto low = static_cast<std::uint64_t>(value);
        if (high != 0)
            return 128 - __builtin_clzll(high);
        return low != 0 ? 64 - __builtin_clzll(low) : 0;
    }
    bool bit(int index) const { return index >= 0 && index < 128 && ((value >> index) & 1) != 0; }
    bool anyBitBelow(int index) const
    {
        if (index <= 0)
            return false;
        if (index >= 128)
            return value != 0;
        return (value & ((static_cast<unsigned __int128>(1) << index) - 1)) != 0;
    }
    std::uint64_t bits64(int from) const { return from >= 128 ? 0 : static_cast<std::uint64_t>(value >> from); }
};

// Rounds (quotient + sticky) * 2^scale to the extended format, where sticky
// stands for a non-zero remainder below the quotient's last bit. Returns false
// when the rounded value is beyond the range.
template<typename Integer>
bool RoundToExtended(const Integer &quotient, int scale, bool sticky, bool negative, long double &result)
{
    Extended parts {0, 0, negative};
    const int leadingBit = quotient.bitLength() - 1 + scale;
    int lowBit = leadingBit - 63;
    if (lowBit < LowestSubnormalBit)
        lowBit = LowestSubnormalBit;
    const int drop = lowBit - scale;
    std::uint64_t significand;
    if (drop <= 0) {
        significand = quotient.bits64(0) << -drop;
    } else {
        significand = quotient.bits64(drop);
        const bool half = quotient.bit(drop - 1);
        const bool rest = sticky || quotient.anyBitBelow(drop - 1);
        if (half && (rest || (significand & 1) != 0)) {
            if (significand == UINT64_MAX) {
                significand = 1ull << 63;
                ++lowBit;
            } else {
                ++significand;
            }
        }
    }
    if (significand == 0) {
        result = Compose(parts);
        return true;
    }
    if ((significand >> 63) != 0) {
        parts.exponentField = lowBit + 63 + ExponentBias;
        if (parts.exponentField >= MaxExponentField)
            return false;
    }
    parts.significand = significand;
    result = Compose(parts);
    return true;
}

// Both readers start alike: blanks (0x20 only), then an optional sign.
// Returns where the digits may begin.
std::size_t SkipBlanksAndSign(std::string_view text, bool &negative)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

} // namespace

char DecimalSeparator()
{
    return separator;
}

void SetDecimalSeparator(char newSeparator)
{
    separator = newSeparator;
}

std::string FloatToStr(long double value)
{
    const Extended parts = Decompose(value);
    if (parts.exponentField == 0)
        return "0"; // zero of either sign, and everything below the smallest normal value
    if (parts.exponentField == MaxExponentField || (parts.significand >> 63) == 0) {
        if (parts.exponentField == MaxExponentField && (parts.significand << 1) == 0)
            return parts.negative ? "-INF" : "INF";
        return "NAN";
    }

    std::uint64_t eighteen = 0;
    int exponent = 0;
    EighteenDigits(parts.significand, parts.exponentField - ExponentBias - 63, eighteen, exponent);

    // 15 significant digits, rounded half up on the 16th digit alone.
    std::uint64_t fifteen = eighteen / 1000;
    if ((eighteen / 100) % 10 >= 5)
        ++fifteen;
    if (fifteen == 1000000000000000ull) {
        fifteen = 100000000000000ull;
        ++exponent;
    }
    // Drop the trailing zeros first, then write only the digits that remain.
    int count = 15;
    for (const auto &[power, zeros] : TrailingZeroSteps) {
        if (fifteen % power == 0) {
            fifteen /= power;
            count -= zeros;
        }
    }
    char digits[16];
    for (int i = count - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + fifteen % 10);
        fifteen /= 10;
    }

    // At most "-", 15 digits, a separator, "E-" and four exponent digits.
    char text[32];
    char *out = text;
    if (parts.negative)
        *out++ = '-';
    if (exponent >= -3 && exponent <= 15) {
        if (exponent >= 1) {
            const int whole = std::min(count, exponent);
            out = std::copy(digits, digits + whole, out);
            out = std::fill_n(out, exponent - whole, '0');
            if (count > exponent) {
                *out++ = separator;
                out = std::copy(digits + exponent, digits + count, out);
            }
        } else {
            *out++ = '0';
            *out++ = separator;
            out = std::fill_n(out, -exponent, '0');
            out = std::copy(digits, digits + count, out);
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = separator;
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'E';
        if (exponent - 1 < 0)
            *out++ = '-';
        int magnitude = std::abs(exponent - 1);
        char reversed[8];
        int length = 0;
        do {
            reversed[length++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        while (length > 0)
            *out++ = reversed[--length];
    }
    return std::string(text, out);
}

long double StrToFloat(std::string_view text)
{
    const std::size_t end = text.size();
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    const std::size_t integerStart = i;
    while (i < end && IsDigit(text[i]))
        ++i;
    DigitRun run {text.substr(integerStart, i - integerStart), {}};
    bool sawSeparator = false;
    if (i < end && text[i] == separator) {
        sawSeparator = true;
        const std::size_t fractionStart = ++i;
        while (i < end && IsDigit(text[i]))
            ++i;
        run.fractionPart = text.substr(fractionStart, i - fractionStart);
    }
    if (run.length() == 0 && !sawSeparator)
        NotAFloat(text);
    int exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        while (i < end && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        NotAFloat(text);

    Extended zero {0, 0, negative};
    std::size_t first = 0;
    const std::size_t length = run.length();
    while (first < length && run.at(first) == '0')
        ++first;
    if (first == length)
        return Compose(zero);
    std::size_t last = length - 1;
    while (run.at(last) == '0')
        --last;

    // value = 0.d1d2... * 10^lead with d1 the first significant digit
    const long long lead
        = static_cast<long long>(length - first) - static_cast<long long>(run.fractionPart.size()) + exponent;
    if (lead > OverflowLead)
        NotAFloat(text);
    if (lead < UnderflowLead)
        return Compose(zero);

    std::size_t significant = last - first + 1;
    bool sticky = false;
    if (significant > static_cast<std::size_t>(KeptDigits)) {
        significant = KeptDigits;
        sticky = true; // the last significant digit is non-zero and was dropped
    }
    // value = digits * 10^scale
    const int scale = static_cast<int>(lead - static_cast<long long>(significant));

    long double result;
    if (!sticky && significant <= 19 && scale >= -24 && scale <= 27) {
        // Up to 19 digits fit 64 bits; 5^27 and the quotient by 5^24 keep 128 bits enough.
        std::uint64_t digits = 0;
        for (std::size_t k = 0; k < significant; ++k)
            digits = digits * 10 + static_cast<std::uint64_t>(run.at(first + k) - '0');
        WideNum wide {digits};
        int binaryScale = scale;
        if (scale >= 0) {
            wide.value *= Pow5Wide.value[scale];
        } else {
            const int shift = 127 - wide.bitLength();
            const unsigned __int128 dividend = wide.value << shift;
            const std::uint64_t divisor = Pow5Wide.value[-scale];
            wide.value = dividend / divisor;
            sticky = dividend - wide.value * divisor != 0;
            binaryScale -= shift;
        }
        if (!RoundToExtended(wide, binaryScale, sticky, negative, result))
            NotAFloat(text);
        return result;
    }

    BigNum number(0);
    for (std::size_t k = 0; k < significant;) {
        std::uint32_t chunk = 0;
        std::uint32_t factor = 1;
        for (int n = 0; n < 9 && k < significant; ++n, ++k) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(run.at(first + k) - '0');
            factor *= 10;
        }
        number.mulAdd(factor, chunk);
    }

    int binaryScale = scale;
    if (scale >= 0) {
        number.mulPow5(scale);
    } else {
        // Enough quotient bits for 64 significand bits, a rounding bit and more.
        const int divisorBits = static_cast<int>(-static_cast<long long>(scale) * 2322 / 1000) + 1;
        const int shift = 70 + divisorBits - number.bitLength();
        if (shift > 0) {
            number.shiftLeft(shift);
            binaryScale -= shift;
        }
        sticky |= number.divPow5(-scale);
    }

    if (!RoundToExtended(number, binaryScale, sticky, negative, result))
        NotAFloat(text);
    return result;
}

int StrToInt(std::string_view text)
{
    const std::size_t end = text.size();
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    const std::size_t digitsStart = i;
    long long magnitude = 0;
    for (; i < end && IsDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 2147483648LL)
            magnitude = 2147483649LL; // stays out of range, whatever follows
    }
    if (i == digitsStart || i != end)
        NotAnInteger(text);
    const long long value = negative ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL)
        NotAnInteger(text);
    return static_cast<int>(value);
}

std::string IntToStr(int value)
{
    return std::to_string(value);
}

long double Power(long double base, long double exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    long double result;
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L) {
        auto bits = static_cast<std::uint32_t>(std::fabs(exponent));
        long double x = base;
        result = 1;
        while (bits != 0) {
            if ((bits & 1) != 0)
                result *= x;
            bits >>= 1;
            if (bits != 0)
                x *= x;
        }
        if (exponent < 0)
            result = 1 / result;
    } else {
        result = std::exp(exponent * std::log(base));
    }
    return CheckedResult(result);
}

long double CheckedResult(long double value)
{
    if (!std::isfinite(value))
        throw EOverflow();
    return value;
}
