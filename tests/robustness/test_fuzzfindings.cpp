// Inputs on which the fuzz targets of bench/fuzz once found a fault, kept so
// that the fault stays away. They are worth most in the sanitizer build,
// where an out-of-bounds read fails the test even when the result is right.
#include "colorcode/NumberText.h"
#include "convert/EncodeValue.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TFinding
{
    const char *Name;
    std::string Text;
    int Unit;
    std::optional<TResistorKind> Kind;
    const char *Message;
    const char *ScaledText;
};

std::string PrintName(const testing::TestParamInfo<TFinding> &info)
{
    return info.param.Name;
}

class FuzzFinding : public testing::TestWithParam<TFinding>
{
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
};

TEST_P(FuzzFinding, GivesItsResult)
{
    const TFinding &finding = GetParam();
    const TReducedValue reduced = ReduceValue(finding.Text, finding.Unit, finding.Kind);
    EXPECT_EQ(reduced.Message, finding.Message);
    EXPECT_EQ(reduced.ScaledText, finding.ScaledText);
    EXPECT_EQ(FloatToStr(StrToFloat(finding.Text)), finding.ScaledText);
}

// A value whose 18-digit significand needed a power of five beyond the table
// of the fast formatting path: FloatToStr read past the table's end.
INSTANTIATE_TEST_SUITE_P(Found, FuzzFinding,
                         testing::Values(TFinding {"PowerOfFivePastTheTable", "00.000000000099999900", 0, std::nullopt,
                                                   "数値が小さすぎます", "9.99999E-11"}),
                         PrintName);

} // namespace
