// The number core on the whole input range, beside the x87 reference:
// thousands of distinct texts per class of input (digits x written
// exponent), so that no branch predictor can learn one text, and a mix drawn
// like a user's conversions. Both sides run alternately in one process, each
// timed in thread CPU time over a whole class per round; the table gives the
// medians over the rounds. Every parsed value and every written text is
// also compared between the two sides.
//
//   kxcore_classes [rounds]      (default 15)
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/conversions.h"
#include "tests/support/x87_reference.h"

#if KX_X87_LONG_DOUBLE

namespace {

const kx::TFormatSettings kDot{};

double ThreadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Conversion {
    int table, from, to;
};

struct Input {
    std::u16string text;
    kx::Extended value;  // the parsed text
    bool converts;       // ConvertUnits gives a result (no overflow)
    Conversion conversion;
};

const kx::UnitTable kTables[] = {kx::LinearUnits, kx::AreaUnits,   kx::VolumeUnits,
                                 kx::MassUnits,   kx::TorqueUnits, kx::PressureUnits};

struct DigitClass {
    const char* name;
    int least, most;
};
struct ExponentClass {
    const char* name;
    int least, most;  // of the written exponent's magnitude; least < 0: none written
};
constexpr DigitClass kDigitClasses[] = {{"<= 3", 1, 3}, {"4-15", 4, 15}, {"16-20", 16, 20}, {"> 20", 21, 64}};
constexpr ExponentClass kExponentClasses[] = {{"none", -1, -1}, {"< 32", 0, 31}, {"32-511", 32, 511}, {">= 512", 512, 4860}};

// A text of `digits` digits (the first not zero), a separator somewhere or
// nowhere, and an exponent of the given size or none; blanks around now and
// then, as typed or pasted.
std::u16string MakeText(std::mt19937_64& random, int digits, const ExponentClass& exponent) {
    std::u16string text;
    if (random() % 8 == 0) text += u"-";
    std::u16string number;
    for (int i = 0; i < digits; ++i)
        number += static_cast<char16_t>(u'0' + (i == 0 ? 1 + random() % 9 : random() % 10));
    const int where = static_cast<int>(random() % (digits + 2));  // digits + 1: no separator
    if (where <= digits) number.insert(static_cast<std::size_t>(where), 1, u'.');
    text += number;
    if (exponent.least >= 0) {
        // Keep the value within the extended range: the integer part has at
        // most `digits` digits.
        int most = exponent.most;
        if (most > 4900 - digits) most = 4900 - digits;
        const int magnitude = exponent.least + static_cast<int>(random() % (most - exponent.least + 1));
        text += random() % 2 ? u"e" : u"E";
        if (random() % 2) text += u"-";
        const std::string written = std::to_string(magnitude);
        text += std::u16string(written.begin(), written.end());
    }
    if (random() % 10 == 0) text += u" ";
    return text;
}

Input MakeInput(std::mt19937_64& random, std::u16string text) {
    Input in{std::move(text), {}, false, {}};
    in.value = kx::StrToFloat(in.text, kDot);
    const int table = static_cast<int>(random() % 6);
    const int rows = static_cast<int>(kTables[table].size());
    in.conversion = {table, static_cast<int>(random() % rows), static_cast<int>(random() % rows)};
    try {
        kx::ConvertUnits(kTables[table], in.text, in.conversion.from, in.conversion.to, kDot);
        in.converts = true;
    } catch (const kx::EOverflow&) {
    }
    return in;
}

std::vector<Input> MakeClass(std::uint64_t seed, const DigitClass& d, const ExponentClass& e, int count) {
    std::mt19937_64 random(seed);
    std::vector<Input> inputs;
    while (static_cast<int>(inputs.size()) < count) {
        const int digits = d.least + static_cast<int>(random() % (d.most - d.least + 1));
        inputs.push_back(MakeInput(random, MakeText(random, digits, e)));
    }
    // Distinct texts only: the short classes repeat themselves otherwise.
    std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.text < b.text; });
    std::vector<Input> distinct;
    for (auto& in : inputs)
        if (distinct.empty() || distinct.back().text != in.text) distinct.push_back(std::move(in));
    std::shuffle(distinct.begin(), distinct.end(), random);
    return distinct;
}

// A user's conversions: mostly plain numbers of a few digits, a good share
// of long pasted ones, exponents now and then.
std::vector<Input> MakeMix(std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    std::vector<Input> inputs;
    while (static_cast<int>(inputs.size()) < count) {
        const unsigned d = random() % 100, x = random() % 100;
        const DigitClass& digits = kDigitClasses[d < 30 ? 0 : d < 60 ? 1 : d < 70 ? 2 : 3];
        const ExponentClass& exponent = kExponentClasses[x < 80 ? 0 : x < 92 ? 1 : x < 98 ? 2 : 3];
        const int n = digits.least + static_cast<int>(random() % (digits.most - digits.least + 1));
        Input in = MakeInput(random, MakeText(random, n, exponent));
        if (in.converts) inputs.push_back(std::move(in));
    }
    std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.text < b.text; });
    inputs.erase(std::unique(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.text == b.text; }),
                 inputs.end());
    std::shuffle(inputs.begin(), inputs.end(), random);
    return inputs;
}

volatile std::uint64_t gSink;

// One operation over a set of inputs, x87 side and new side.
struct Operation {
    const char* name;
    std::function<std::uint64_t(const Input&)> x87, core;
    bool onlyConverting;
};

std::vector<Operation> Operations() {
    return {
        {"StrToFloat",
         [](const Input& in) {
             const long double v = kx::x87::StrToFloat(in.text, kDot);
             std::uint64_t bits;
             __builtin_memcpy(&bits, &v, 8);
             return bits;
         },
         [](const Input& in) { return kx::StrToFloat(in.text, kDot).Significand(); }, false},
        {"FloatToStr",
         [](const Input& in) { return kx::x87::FloatToStr(in.value.ToLongDouble(), kDot).size(); },
         [](const Input& in) { return kx::FloatToStr(in.value, kDot).size(); }, false},
        {"ConvertUnits",
         [](const Input& in) {
             return kx::x87::ConvertUnits(kTables[in.conversion.table], in.text, in.conversion.from,
                                          in.conversion.to, kDot)
                 .ResultText.size();
         },
         [](const Input& in) {
             return kx::ConvertUnits(kTables[in.conversion.table], in.text, in.conversion.from, in.conversion.to,
                                     kDot)
                 .ResultText.size();
         },
         true},
    };
}

struct Figures {
    double x87, core;  // ns per call, medians
    int count;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Figures Time(const Operation& op, const std::vector<Input>& all, int rounds) {
    std::vector<const Input*> inputs;
    for (const Input& in : all)
        if (!op.onlyConverting || in.converts) inputs.push_back(&in);
    std::vector<double> x87, core;
    auto run = [&](const std::function<std::uint64_t(const Input&)>& f) {
        std::uint64_t sum = 0;
        const double start = ThreadSeconds();
        for (const Input* in : inputs) sum += f(*in);
        const double seconds = ThreadSeconds() - start;
        gSink = gSink + sum;
        return seconds * 1e9 / static_cast<double>(inputs.size());
    };
    run(op.x87);  // warm both up: caches, lazily built tables
    run(op.core);
    for (int r = 0; r < rounds; ++r) {
        // Alternate which side goes first.
        if (r % 2) {
            core.push_back(run(op.core));
            x87.push_back(run(op.x87));
        } else {
            x87.push_back(run(op.x87));
            core.push_back(run(op.core));
        }
    }
    return {Median(x87), Median(core), static_cast<int>(inputs.size())};
}

// Same bits from both parses and the same text from both formats.
int Differences(const std::vector<Input>& inputs) {
    int differ = 0;
    for (const Input& in : inputs) {
        const long double v = kx::x87::StrToFloat(in.text, kDot);
        if (!(kx::Extended::FromLongDouble(v).SignExponent() == in.value.SignExponent() &&
              kx::Extended::FromLongDouble(v).Significand() == in.value.Significand()))
            ++differ;
        else if (kx::x87::FloatToStr(v, kDot) != kx::FloatToStr(in.value, kDot))
            ++differ;
    }
    return differ;
}

std::string Cell(double ns) {
    char buf[32];
    if (ns >= 1000)
        std::snprintf(buf, sizeof buf, "%.2f µs", ns / 1000);
    else
        std::snprintf(buf, sizeof buf, "%.0f ns", ns);
    return buf;
}

// The longest single FloatToStr: values within two units of every power of
// ten the format meets, each written `repeat` times in a batch; the slowest
// value's time per call. The x87 side only every 97th power: its exact comparison takes
// long enough near the ends of the range to make the full sweep slow.
void WorstFormat() {
    auto sweep = [](int step, bool x87, int repeat) {
        double worst = 0;
        int worstN = 0;
        for (int n = -4931; n <= 4932; n += step) {
            const std::string t = "1e" + std::to_string(n);
            const kx::Extended p = kx::StrToFloat(std::u16string(t.begin(), t.end()), kDot);
            for (int delta = -2; delta <= 2; ++delta) {
                const kx::Extended x =
                    kx::Extended::FromBits(p.SignExponent(), p.Significand() + static_cast<std::uint64_t>(delta));
                if (!(x >= kx::Extended::MinNormal())) continue;
                // The quickest of three batches: a batch that another
                // process's time slice interrupted comes back slow.
                double ns = 1e300;
                for (int batch = 0; batch < 3; ++batch) {
                    std::uint64_t sum = 0;
                    const double start = ThreadSeconds();
                    for (int i = 0; i < repeat; ++i)
                        sum += x87 ? kx::x87::FloatToStr(x.ToLongDouble(), kDot).size()
                                   : kx::FloatToStr(x, kDot).size();
                    ns = std::min(ns, (ThreadSeconds() - start) * 1e9 / repeat);
                    gSink = gSink + sum;
                }
                if (ns > worst) worst = ns, worstN = n;
            }
        }
        std::printf("| %s | %s (near 10^%d) |\n", x87 ? "x87 reference, every 97th power" : "kx::Extended, every power",
                    Cell(worst).c_str(), worstN);
    };
    std::printf("\nSlowest single FloatToStr, within two units of a power of ten:\n\n");
    std::printf("| Core | Slowest value |\n|---|---|\n");
    sweep(1, false, 10);
    sweep(97, true, 2);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    constexpr int kPerClass = 4000;
    const std::vector<Operation> ops = Operations();

    std::printf("Medians of %d alternating rounds, thread CPU time per call; x87 / new in the ratio columns.\n\n",
                rounds);
    std::printf("| Digits | Exponent | Texts |");
    for (const Operation& op : ops) std::printf(" %s x87 | new | ratio |", op.name);
    std::printf("\n|---|---|---|");
    for (std::size_t i = 0; i < ops.size(); ++i) std::printf("---|---|---|");
    std::printf("\n");

    int differences = 0;
    auto row = [&](const char* digits, const char* exponent, const std::vector<Input>& inputs) {
        differences += Differences(inputs);
        std::printf("| %s | %s | %zu |", digits, exponent, inputs.size());
        for (const Operation& op : ops) {
            const Figures f = Time(op, inputs, rounds);
            if (f.count == 0) {
                std::printf(" | | (none convert) |");
                continue;
            }
            const std::string subset =
                f.count != static_cast<int>(inputs.size()) ? " (" + std::to_string(f.count) + " texts)" : "";
            std::printf(" %s | %s | %.2f%s |", Cell(f.x87).c_str(), Cell(f.core).c_str(), f.x87 / f.core,
                        subset.c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
    };
    std::uint64_t seed = 1;
    for (const DigitClass& d : kDigitClasses)
        for (const ExponentClass& e : kExponentClasses) row(d.name, e.name, MakeClass(seed++, d, e, kPerClass));
    row("mix", "mix", MakeMix(99, 5000));
    std::printf("\nTexts whose value or written form differ between the two: %d\n", differences);
    WorstFormat();
    return differences != 0;
}

#else

int main() {
    std::puts("kxcore_classes compares with the x87 and needs x86 long double.");
    return 0;
}

#endif
