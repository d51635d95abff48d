// Fuzz target for the value tab's conversion (ReduceValue through
// EncodeValue): any typed bytes with any unit, tolerance and kind must end in
// an accepted value or one of the six refusals. The first three checks
// (points, empty text, characters) are simple enough to restate here; the
// conversion errors may only come from texts thousands of digits long.
//
// Input: byte 0 picks unit index (-1..2), kind (none, general, precision) and
// tolerance index (-1..7); the rest is the typed text.
#include "colorcode/NumberText.h"
#include "convert/EncodeValue.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

const std::set<std::string> Refusals = {
    "小数点は1つまでです", "半角数字で入力してください",        "数値が大きすぎます",
    "数値が小さすぎます",  "有効数字が3桁以上か無効な数値です", "有効数字が4桁以上か無効な数値です",
};

[[noreturn]] void Fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s for a text of %zu bytes\n", what, text.size());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int unitIndex = data[0] % 4 - 1;
    const int kindChoice = data[0] / 4 % 3;
    const int toleranceIndex = data[0] / 12 % 9 - 1;
    const std::optional<TResistorKind> kind = kindChoice == 0 ? std::nullopt
        : kindChoice == 1                                     ? std::optional(rkGeneral)
                                                              : std::optional(rkPrecision);
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    SetDecimalSeparator('.');

    TEncodedValue encoded;
    try {
        encoded = EncodeValue(text, unitIndex, toleranceIndex, kind);
    } catch (const EConvertError &) {
        if (text.size() < 4000)
            Fail("conversion error on a short text", text);
        return 0;
    } catch (const EOverflow &) {
        if (text.size() < 4000 || unitIndex < 1)
            Fail("overflow on a short text or without scaling up", text);
        return 0;
    }
    const TReducedValue &reduced = encoded.Reduced;

    if (!reduced.Message.empty() && Refusals.count(reduced.Message) == 0)
        Fail("unknown refusal", text);
    if (reduced.ValueText != (text.empty() ? std::string("0") : text))
        Fail("value text changed", text);

    const auto points = std::count(text.begin(), text.end(), '.');
    const bool onlyDigits
        = std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (points > 1 && reduced.Message != "小数点は1つまでです")
        Fail("several points not refused first", text);
    if (points <= 1 && !onlyDigits && reduced.Message != "半角数字で入力してください")
        Fail("a byte other than digits and point not refused", text);

    if (!reduced.Message.empty()) {
        if (!encoded.Assignment.Bands.empty() || !encoded.Assignment.NamesText.empty())
            Fail("bands for a refused value", text);
        return 0;
    }
    if (reduced.ScaledText.empty() || reduced.ScaledText.size() >= 14)
        Fail("accepted value with a scaled text out of bounds", text);
    if (StrToFloat(reduced.ScaledText) < StrToFloat("0.01"))
        Fail("accepted value below 0.01", text);
    if (!kind) {
        if (!reduced.Digits.empty() || !encoded.Assignment.Bands.empty())
            Fail("digits or bands without a kind", text);
        return 0;
    }
    const size_t digitCount = *kind == rkGeneral ? 2 : 3;
    if (reduced.Digits.size() != digitCount)
        Fail("wrong number of significant digits", text);
    if (encoded.Assignment.Bands.size() != digitCount + 2 || encoded.Assignment.HasColor.size() != digitCount + 2)
        Fail("wrong number of bands", text);
    return 0;
}
