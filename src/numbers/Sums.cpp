#include "numbers/Sums.h"

#include "platform/Rounding.h"

#include <algorithm>

namespace sums {

QString sign(Op op)
{
    switch (op) {
    case Op::Plus:
        return QStringLiteral("+");
    case Op::Minus:
        return QStringLiteral("-");
    case Op::Times:
        return QStringLiteral("•");
    case Op::Divide:
        return QStringLiteral(":");
    }
    return {};
}

std::optional<int> largest(const QString &typed, Range range)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (QChar c : text)
        if (c < QChar('0') || c > QChar('9'))
            return std::nullopt;
    const int value = text.toInt();
    if (value < range.min || value > range.max)
        return std::nullopt;
    return value;
}

int cleanLargest(int value, Range range) { return std::clamp(value, range.min, range.max); }

SizeClass sizeClass(int largest)
{
    if (largest <= 50)
        return SizeClass::Small;
    return largest <= 500 ? SizeClass::Middle : SizeClass::Large;
}

namespace {

using kv::round;

// Every sum is two draws: an outer number from lo … hi, then an inner one
// from a range that depends on it. The form says which numbers they are.
enum class Form {
    SumFirst,        // outer the answer, inner the first term 1 … answer − 1
    TakeAtLeastOne,  // outer the first number, inner the second 1 … first
    TakeLessThan,    // outer the first number, inner the second 0 … first − 1
    TimesFirst,      // outer the second factor, inner the first 2 … largest / second
    TimesSecond,     // outer the first factor, inner the second 1 … largest / first
    DivideBy,        // outer the divisor, inner the quotient 2 … largest / divisor − 1
};

struct Shape {
    Op op;
    Form form;
    int lo;
    int hi;
    int largest;
};

struct Span {
    int lo;
    int hi;
};

int ratio(int largest, int by) { return round(static_cast<double>(largest) / by); }

Span innerSpan(const Shape &shape, int outer)
{
    switch (shape.form) {
    case Form::SumFirst:
        return {1, outer - 1};
    case Form::TakeAtLeastOne:
        return {1, outer};
    case Form::TakeLessThan:
        return {0, outer - 1};
    case Form::TimesFirst:
        return {2, std::max(2, ratio(shape.largest, outer))};
    case Form::TimesSecond:
        return {1, std::max(1, ratio(shape.largest, outer))};
    case Form::DivideBy:
        return {2, std::max(2, ratio(shape.largest, outer) - 1)};
    }
    return {0, 0};
}

Sum make(const Shape &shape, int outer, int inner)
{
    switch (shape.form) {
    case Form::SumFirst:
        return {inner, shape.op, outer - inner, outer};
    case Form::TakeAtLeastOne:
    case Form::TakeLessThan:
        return {outer, shape.op, inner, outer - inner};
    case Form::TimesFirst:
        return {inner, shape.op, outer, inner * outer};
    case Form::TimesSecond:
        return {outer, shape.op, inner, outer * inner};
    case Form::DivideBy:
        return {outer * inner, shape.op, outer, inner};
    }
    return {};
}

Sum drawSum(const Shape &shape, const draw::Random &random)
{
    const int outer = draw::between(random, shape.lo, shape.hi);
    const Span inner = innerSpan(shape, outer);
    return make(shape, outer, draw::between(random, inner.lo, inner.hi));
}

// Divisors from `lo` up, as far as a quotient of at least 3 (rounded) is
// left: the divisors whose draw would not have to be made again. Drawing
// among them directly gives each the same chance and never runs on.
Shape divisors(int lo, int hi, int largest)
{
    int top = std::min(hi, (2 * largest - 1) / 5 + 1);
    while (top > lo && ratio(largest, top) < 3)
        --top;
    return {Op::Divide, Form::DivideBy, lo, std::max(lo, top), largest};
}

Shape shape1(Op op, int largest, bool sheet)
{
    if (op == Op::Minus)
        return sheet ? Shape{op, Form::TakeLessThan, 3, largest, largest}
                     : Shape{op, Form::TakeAtLeastOne, 2, largest, largest};
    return {Op::Plus, Form::SumFirst, sheet ? 3 : 2, largest, largest};
}

Shape shape2(Op op, int largest, bool sheet)
{
    const SizeClass size = sizeClass(largest);
    // Where the larger classes start, and how many times the largest number
    // the factor or divisor can be.
    const int from = size == SizeClass::Small ? 2 : size == SizeClass::Middle ? 50 : 500;
    const double share = size == SizeClass::Middle ? 0.1 : 0.02;
    switch (op) {
    case Op::Plus:
        return {op, Form::SumFirst, from, sheet && size == SizeClass::Small ? largest : largest - 1, largest};
    case Op::Minus:
        return {op, Form::TakeAtLeastOne, from, size == SizeClass::Small ? largest : largest - 1, largest};
    case Op::Times:
        if (sheet)
            return {op, Form::TimesSecond, 2, largest, largest};
        return {op, Form::TimesFirst, 2, size == SizeClass::Small ? largest - 1 : round(share * largest), largest};
    case Op::Divide:
        return size == SizeClass::Small ? divisors(1, largest - 1, largest)
                                        : divisors(2, round(share * largest), largest);
    }
    return {};
}

bool onSheet(const Sheet &sheet, int filled, const Sum &sum)
{
    return std::find(sheet.begin(), sheet.begin() + filled, sum) != sheet.begin() + filled;
}

// The first sum of the shape, in counting order, not yet on the sheet.
std::optional<Sum> firstFree(const Shape &shape, const Sheet &sheet, int filled)
{
    for (int outer = shape.lo; outer <= shape.hi; ++outer) {
        const Span inner = innerSpan(shape, outer);
        for (int value = inner.lo; value <= inner.hi; ++value) {
            const Sum sum = make(shape, outer, value);
            if (!onSheet(sheet, filled, sum))
                return sum;
        }
    }
    return std::nullopt;
}

template <typename ShapeOf>
Sheet worksheet(SheetKind kind, int mixedOps, ShapeOf shapeOf, const draw::Random &random)
{
    Sheet sheet{};
    for (int filled = 0; filled < kSheetSums; ++filled) {
        const Op op = kind ? *kind : static_cast<Op>(random(mixedOps));
        const Shape shape = shapeOf(op);
        Sum sum = drawSum(shape, random);
        for (int draws = 1; draws < kMaxDraws && onSheet(sheet, filled, sum); ++draws)
            sum = drawSum(shape, random);
        if (onSheet(sheet, filled, sum))
            sum = firstFree(shape, sheet, filled).value_or(sum);
        sheet[static_cast<size_t>(filled)] = sum;
    }
    return sheet;
}

} // namespace

Sum screenSum1(Op op, int largest, const draw::Random &random)
{
    return drawSum(shape1(op, cleanLargest(largest, kLargest1), false), random);
}

Sheet worksheet1(SheetKind kind, int largest, const draw::Random &random)
{
    largest = cleanLargest(largest, kLargest1);
    return worksheet(kind, 2, [largest](Op op) { return shape1(op, largest, true); }, random);
}

Sum screenSum2(Op op, int largest, const draw::Random &random)
{
    return drawSum(shape2(op, cleanLargest(largest, kLargest2), false), random);
}

Sheet worksheet2(SheetKind kind, int largest, const draw::Random &random)
{
    largest = cleanLargest(largest, kLargest2);
    return worksheet(kind, 4, [largest](Op op) { return shape2(op, largest, true); }, random);
}

} // namespace sums
