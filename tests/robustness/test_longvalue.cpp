// A value of a million characters, as a paste into the value field can give,
// must end like any short one: a refusal, an accepted value or the conversion
// error, never a crash or a hang.
#include "colorcode/NumberText.h"
#include "convert/EncodeValue.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr std::size_t Length = 1000000;
constexpr int Ohm = 0, KiloOhm = 1, MegaOhm = 2;
constexpr int FivePercent = 5;

enum class TOutcome { Refused, Accepted, ConversionError, Overflow };

struct TLongRow
{
    const char *Name;
    std::string Text;
    int Unit;
    TResistorKind Kind;
    TOutcome Outcome;
    std::string Expected; // the refusal, or the colour names when accepted
};

std::string Fill(const std::string &head, char fill, const std::string &tail)
{
    return head + std::string(Length - head.size() - tail.size(), fill) + tail;
}

std::string PrintName(const testing::TestParamInfo<TLongRow> &info)
{
    return info.param.Name;
}

class LongValue : public testing::TestWithParam<TLongRow>
{
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
};

TEST_P(LongValue, EndsWithItsOutcome)
{
    const TLongRow &row = GetParam();
    ASSERT_EQ(row.Text.size(), Length);
    switch (row.Outcome) {
    case TOutcome::Refused: {
        const TEncodedValue result = EncodeValue(row.Text, row.Unit, FivePercent, row.Kind);
        EXPECT_EQ(result.Reduced.Message, row.Expected);
        EXPECT_EQ(result.Reduced.ValueText, row.Text);
        EXPECT_TRUE(result.Assignment.NamesText.empty());
        break;
    }
    case TOutcome::Accepted: {
        const TEncodedValue result = EncodeValue(row.Text, row.Unit, FivePercent, row.Kind);
        EXPECT_EQ(result.Reduced.Message, "");
        EXPECT_EQ(result.Assignment.NamesText, row.Expected);
        break;
    }
    case TOutcome::ConversionError:
        try {
            ReduceValue(row.Text, row.Unit, row.Kind);
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.what(), "'" + row.Text + "' は浮動小数点数ではありません");
        }
        break;
    case TOutcome::Overflow:
        EXPECT_THROW(ReduceValue(row.Text, row.Unit, row.Kind), EOverflow);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MillionCharacters, LongValue,
    testing::Values(
        TLongRow {"DigitsBeyondTheRange", Fill("", '1', ""), Ohm, rkGeneral, TOutcome::ConversionError, ""},
        // Readable, but a thousand-fold or million-fold of it is not.
        TLongRow {"ScaledBeyondTheRange", Fill(std::string(4930, '9') + ".", '9', ""), MegaOhm, rkGeneral,
                  TOutcome::Overflow, ""},
        TLongRow {"BelowTheSmallestValue", Fill("0.", '0', "1"), Ohm, rkGeneral, TOutcome::Refused,
                  "数値が小さすぎます"},
        // Fifteen significant digits of a third are too long a text to code.
        TLongRow {"EndlessFraction", Fill("0.", '3', ""), KiloOhm, rkPrecision, TOutcome::Refused,
                  "数値が大きすぎます"},
        TLongRow {"LetterAtTheEnd", Fill("", '4', "a"), Ohm, rkGeneral, TOutcome::Refused,
                  "半角数字で入力してください"},
        TLongRow {"PointsAtBothEnds", Fill(".", '4', "."), Ohm, rkGeneral, TOutcome::Refused, "小数点は1つまでです"},
        TLongRow {"LeadingZeros", Fill("", '0', "47"), Ohm, rkGeneral, TOutcome::Accepted, "黄 紫 黒 金"},
        TLongRow {"TrailingZeros", Fill("4.", '0', ""), KiloOhm, rkPrecision, TOutcome::Accepted, "黄 黒 黒 茶 金"}),
    PrintName);

} // namespace
