// Drawing the arithmetic windows' sums: screen sums and worksheets for every
// operator and size class. See README.md.

#include "numbers/Sums.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using sums::Op;

// Times how fast both arithmetic windows draw their sums, using a seeded random source. settings
// lists every window, operator and largest-value combination; the mixed kind is added only for
// worksheets. main times screen sums with perCall, and times worksheets both overall and one sheet
// at a time. It prints each setting's figure, then the median and worst, and finally a checksum of
// the drawn answers.
struct Setting {
    int window;
    sums::SheetKind kind; // the operator; none: mixed (worksheets only)
    int largest;
};

QString name(const Setting &s)
{
    // The kind is dereferenced only when set; arg(kind, -5) left-aligns it in five characters, so
    // the names line up in columns.
    const QString kind = s.kind ? sums::sign(*s.kind) : QStringLiteral("mixed");
    return QStringLiteral("Regne %1 %2 %3").arg(s.window).arg(kind, -5).arg(s.largest);
}

// Window 1 gives 4 limits × 2 kinds = 8 settings, and window 2 gives 7 × 4 = 28; with mixed added
// these become 12 and 35.
std::vector<Setting> settings(bool mixed)
{
    std::vector<Setting> out;
    std::vector<sums::SheetKind> kinds1{Op::Plus, Op::Minus}, kinds2{Op::Plus, Op::Minus, Op::Times, Op::Divide};
    if (mixed) {
        kinds1.push_back(std::nullopt);
        kinds2.push_back(std::nullopt);
    }
    for (int largest : {10, 20, 99, 999})
        for (const auto &kind : kinds1)
            out.push_back({1, kind, largest});
    for (int largest : {10, 50, 51, 99, 500, 501, 9999})
        for (const auto &kind : kinds2)
            out.push_back({2, kind, largest});
    return out;
}

// Nanoseconds per call of `work`, over `count` calls.
template <typename Work>
double perCall(int count, Work work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        work();
    // The total time divided by the number of calls, so a positive count is required.
    return static_cast<double>(timer.nsecsElapsed()) / count;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Even sizes take the upper middle value: four values give index 2, the third smallest.
    return values[values.size() / 2];
}

} // namespace

int main()
{
    // The fixed seed makes every run draw the same sums.
    QRandomGenerator generator(20261214);
    // Returns 0 for n ≤ 0, otherwise a value in [0, n).
    const draw::Random random = [&](int n) { return n > 0 ? static_cast<int>(generator.bounded(n)) : 0; };
    long long sink = 0; // keeps the draws from being optimised away

    std::printf("Screen sums, 100 000 each (ns a sum):\n");
    std::vector<double> screen;
    for (const Setting &s : settings(false)) {
        const double ns = perCall(100000, [&] {
            // The kind can be dereferenced because settings(false) holds no mixed entry.
            const sums::Sum sum = s.window == 1 ? sums::screenSum1(*s.kind, s.largest, random)
                                                : sums::screenSum2(*s.kind, s.largest, random);
            sink += sum.answer;
        });
        screen.push_back(ns);
        std::printf("  %-22s %8.1f\n", qPrintable(name(s)), ns);
    }
    std::printf("  median %.1f ns, worst %.1f ns (%.1fx)\n\n", median(screen),
                *std::max_element(screen.begin(), screen.end()),
                *std::max_element(screen.begin(), screen.end()) / median(screen));

    std::printf("Worksheets, 10 000 each (us a sheet: mean, slowest single sheet):\n");
    std::vector<double> sheets;
    double slowest = 0;
    for (const Setting &s : settings(true)) {
        QElapsedTimer timer;
        double worst = 0;
        timer.start();
        for (int i = 0; i < 10000; ++i) {
            QElapsedTimer one;
            one.start();
            const sums::Sheet sheet = s.window == 1 ? sums::worksheet1(s.kind, s.largest, random)
                                                    : sums::worksheet2(s.kind, s.largest, random);
            // The slowest single sheet, in microseconds.
            worst = std::max(worst, one.nsecsElapsed() / 1000.0);
            // Relies on each sheet holding at least ten sums.
            sink += sheet[9].answer;
        }
        // The mean per sheet, which includes the per-sheet timer's own overhead.
        const double us = timer.nsecsElapsed() / 1000.0 / 10000;
        sheets.push_back(us);
        slowest = std::max(slowest, worst);
        std::printf("  %-22s %8.2f %8.1f\n", qPrintable(name(s)), us, worst);
    }
    const double worstMean = *std::max_element(sheets.begin(), sheets.end());
    std::printf("  median %.2f us, worst setting %.2f us (%.1fx the median), slowest sheet %.1f us\n",
                median(sheets), worstMean, worstMean / median(sheets), slowest);
    std::printf("(checksum %lld)\n", sink);
    return 0;
}
