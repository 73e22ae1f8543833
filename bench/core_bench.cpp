// The number core: parse, format and one whole conversion, each beside the
// same work on the x87's long double (tests/support/x87_reference.h), on
// processors that have it.
#include <benchmark/benchmark.h>

#include <string>

#include "core/conversions.h"
#include "tests/support/x87_reference.h"

namespace {

const kx::TFormatSettings kDot{};

// The extended value nearest 51.71512402607304784152, the quotient of the
// PSI to mm mercury conversion.
constexpr kx::Extended kQuotient = kx::Extended::FromBits(0x4004, 0xcedc4979024536c8u);
// Near 1e-300: formatting needs the exact comparison with the power of ten.
constexpr kx::Extended kNearPower = kx::Extended::FromBits(0x3c1a, 0xab70fe17c79ac6cau);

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
    kx::Extended value = kQuotient;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(kx::FloatToStr(value, kDot));
    }
}
BENCHMARK(BM_FloatToStr);

void BM_FloatToStr_NearAPowerOfTen(benchmark::State& state) {
    kx::Extended value = kNearPower;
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

void BM_ConvertUnits_LongInput(benchmark::State& state) {
    // 1000 digits with a fraction and an exponent, as a paste might bring.
    std::u16string text = u"  " + std::u16string(600, u'7') + u"." + std::u16string(400, u'3') + u"e-300 ";
    for (auto _ : state) benchmark::DoNotOptimize(kx::ConvertUnits(kx::PressureUnits, text, 4, 2, kDot));
}
BENCHMARK(BM_ConvertUnits_LongInput);

#if KX_X87_LONG_DOUBLE

// The same operations on the x87, each setting the floating-point state it
// needs and restoring the caller's around it, which is part of their cost.

void BM_X87_StrToFloat_Short(benchmark::State& state) {
    const std::u16string text = u"1.0";
    for (auto _ : state) benchmark::DoNotOptimize(kx::x87::StrToFloat(text, kDot));
}
BENCHMARK(BM_X87_StrToFloat_Short);

void BM_X87_StrToFloat_Typical(benchmark::State& state) {
    const std::u16string text = u"51.715124026073";
    for (auto _ : state) benchmark::DoNotOptimize(kx::x87::StrToFloat(text, kDot));
}
BENCHMARK(BM_X87_StrToFloat_Typical);

void BM_X87_FloatToStr(benchmark::State& state) {
    long double value = kQuotient.ToLongDouble();
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(kx::x87::FloatToStr(value, kDot));
    }
}
BENCHMARK(BM_X87_FloatToStr);

void BM_X87_FloatToStr_NearAPowerOfTen(benchmark::State& state) {
    long double value = kNearPower.ToLongDouble();
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(kx::x87::FloatToStr(value, kDot));
    }
}
BENCHMARK(BM_X87_FloatToStr_NearAPowerOfTen);

void BM_X87_ConvertUnits_PsiToMmMercury(benchmark::State& state) {
    const std::u16string text = u"1.0";
    for (auto _ : state) benchmark::DoNotOptimize(kx::x87::ConvertUnits(kx::PressureUnits, text, 4, 2, kDot));
}
BENCHMARK(BM_X87_ConvertUnits_PsiToMmMercury);

// Without the saved and restored state: what the x87 arithmetic alone costs.
void BM_X87_ConvertUnits_PsiToMmMercury_WithoutScope(benchmark::State& state) {
    const std::u16string text = u"1.0";
    for (auto _ : state) {
        long double value;
        benchmark::DoNotOptimize(kx::x87::ParseNumber(text, u'.', value));
        const double product = static_cast<double>(value * kx::PressureUnits[4].Factor);
        kx::ConversionResult r;
        r.ResultText = kx::x87::FormatNumber(static_cast<long double>(product) / kx::PressureUnits[2].Factor, u'.');
        r.FromSymbol = kx::PressureUnits[4].Symbol;
        r.ToSymbol = kx::PressureUnits[2].Symbol;
        benchmark::DoNotOptimize(r);
    }
    __asm__ volatile("fnclex");  // leave no flags for the next benchmark
}
BENCHMARK(BM_X87_ConvertUnits_PsiToMmMercury_WithoutScope);

void BM_X87_ConvertUnits_LongInput(benchmark::State& state) {
    std::u16string text = u"  " + std::u16string(600, u'7') + u"." + std::u16string(400, u'3') + u"e-300 ";
    for (auto _ : state) benchmark::DoNotOptimize(kx::x87::ConvertUnits(kx::PressureUnits, text, 4, 2, kDot));
}
BENCHMARK(BM_X87_ConvertUnits_LongInput);

#endif

}  // namespace
