// Costs of the number text routines per call and of decoding every selection
// the precision lists allow (10 x 10 x 10 digits, 12 multipliers, 8 tolerances).
#include "colorcode/NumberText.h"
#include "convert/DecodeBands.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Products as the conversions make them: three digits times a multiplier.
std::vector<long double> TypicalValues()
{
    // Five digit groups times the exponents -2 through 9 give 12 products each, 60 in all; 475 at
    // exponent -2 gives 4.75.
    std::vector<long double> values;
    for (int digits : {1, 47, 100, 475, 999})
        for (int exponent = -2; exponent <= 9; ++exponent)
            values.push_back(digits * Power(10, exponent));
    return values;
}

void BM_FloatToStr(benchmark::State &state)
{
    const std::vector<long double> values = TypicalValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(values[i]));
        // The index wraps at the vector's size, so successive iterations cycle through every value
        // instead of timing a single input.
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_FloatToStr);

void BM_FloatToStrExtremes(benchmark::State &state)
{
    // Magnitudes near both ends of the extended range, a fraction whose decimal digits never end,
    // and a value above 2^64.
    const std::vector<long double> values = {1.5e-4900L, 1.1e4930L, 1.0L / 3, 2.0e20L};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(values[i]));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_FloatToStrExtremes);

void BM_StrToFloat(benchmark::State &state)
{
    std::vector<std::string> texts;
    // The inputs come from FloatToStr, so parsing is timed on the formatter's own output.
    for (long double value : TypicalValues())
        texts.push_back(FloatToStr(value));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToFloat(texts[i]));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_StrToFloat);

void BM_StrToFloatMillionDigits(benchmark::State &state)
{
    // A million fraction digits measure how parse time grows with the length of the text.
    const std::string text = "0." + std::string(1000000, '7');
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToFloat(text));
}
BENCHMARK(BM_StrToFloatMillionDigits)->Unit(benchmark::kMillisecond);

void BM_DecodeBandsPrecisionSweep(benchmark::State &state)
{
    for (auto _ : state) {
        // Each timed iteration makes 10 x 10 x 10 x 12 x 8 = 96,000 decodes, so this benchmark
        // reports in milliseconds.
        for (int d1 = 0; d1 < 10; ++d1)
            for (int d2 = 0; d2 < 10; ++d2)
                for (int d3 = 0; d3 < 10; ++d3)
                    for (int multiplier = 0; multiplier < 12; ++multiplier)
                        for (int tolerance = 0; tolerance < 8; ++tolerance)
                            benchmark::DoNotOptimize(DecodeBands(rkPrecision, d1, d2, d3, multiplier, tolerance));
    }
}
BENCHMARK(BM_DecodeBandsPrecisionSweep)->Unit(benchmark::kMillisecond);

} // namespace
