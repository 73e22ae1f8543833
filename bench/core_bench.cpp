// The number core: parse, format and one whole conversion.
#include <benchmark/benchmark.h>

#include <string>

#include "core/conversions.h"

namespace {

const kx::TFormatSettings kDot{};

void BM_StrToFloat_Short(benchmark::State& state) {
    const std::u16string text = u"1.0";
    for (auto _ : state) benchmark::DoNotOptimize(kx::StrToFloat(text, kDot));
}
BENCHMARK(BM_StrToFloat_Short);

void BM_StrToFloat_Typical(benchmark::State& state) {
    const std::u16string text = u"51.715124026073";
    for (auto _ : state) benchmark::DoNotOptimize(kx::StrToFloat(text, kDot));
}
BENCHMARK(BM_StrToFloat_Typical);

void BM_StrToFloat_Failure(benchmark::State& state) {
    const std::u16string text = u"1,5";
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(kx::StrToFloat(text, kDot));
        } catch (const kx::EConvertError& e) {
            benchmark::DoNotOptimize(e.Message().data());
        }
    }
}
BENCHMARK(BM_StrToFloat_Failure);

void BM_FloatToStr(benchmark::State& state) {
    kx::Extended value = 51.71512402607304784152L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(kx::FloatToStr(value, kDot));
    }
}
BENCHMARK(BM_FloatToStr);

void BM_FloatToStr_NearAPowerOfTen(benchmark::State& state) {
    kx::Extended value = 1e-300L;  // the exact comparison with 10^-300
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(kx::FloatToStr(value, kDot));
    }
}
BENCHMARK(BM_FloatToStr_NearAPowerOfTen);

void BM_ConvertUnits_PsiToMmMercury(benchmark::State& state) {
    const std::u16string text = u"1.0";
    for (auto _ : state) benchmark::DoNotOptimize(kx::ConvertUnits(kx::PressureUnits, text, 4, 2, kDot));
}
BENCHMARK(BM_ConvertUnits_PsiToMmMercury);

// The same steps without the floating-point scope: the difference is what
// saving, clearing and restoring the caller's x87 state costs.
void BM_ConvertUnits_PsiToMmMercury_WithoutScope(benchmark::State& state) {
    const std::u16string text = u"1.0";
    for (auto _ : state) {
        kx::Extended value;
        benchmark::DoNotOptimize(kx::ParseNumber(text, u'.', value));
        const double product = static_cast<double>(value * kx::PressureUnits[4].Factor);
        kx::ConversionResult r;
        r.ResultText = kx::FormatNumber(static_cast<kx::Extended>(product) / kx::PressureUnits[2].Factor, u'.');
        r.FromSymbol = kx::PressureUnits[4].Symbol;
        r.ToSymbol = kx::PressureUnits[2].Symbol;
        benchmark::DoNotOptimize(r);
    }
    __asm__ volatile("fnclex");  // leave no flags for the next benchmark
}
BENCHMARK(BM_ConvertUnits_PsiToMmMercury_WithoutScope);

void BM_ConvertUnits_LongInput(benchmark::State& state) {
    // 1000 digits with a fraction and an exponent, as a paste might bring.
    std::u16string text = u"  " + std::u16string(600, u'7') + u"." + std::u16string(400, u'3') + u"e-300 ";
    for (auto _ : state) benchmark::DoNotOptimize(kx::ConvertUnits(kx::PressureUnits, text, 4, 2, kDot));
}
BENCHMARK(BM_ConvertUnits_LongInput);

}  // namespace
