#pragma once

#include "numbers/Draw.h"

#include <QString>

#include <array>
#include <optional>

// The sums of the two arithmetic windows, on the screen and on the
// worksheet, drawn from a largest number. No widget here: the windows show
// and print what these functions draw.
namespace sums {

enum class Op { Plus, Minus, Times, Divide };

// "+", "-", "•" or ":", as the sum shows it.
QString sign(Op op);

struct Sum {
    int first = 0;
    Op op = Op::Plus;
    int second = 0;
    int answer = 0;

    bool operator==(const Sum &) const = default;
};

// The largest numbers a window accepts. Below ten a sheet could not hold
// ten different sums of every kind, and the draws would have nothing to
// choose from.
struct Range {
    int min;
    int max;
};
constexpr Range kLargest1{10, 999};
constexpr Range kLargest2{10, 9999};

// The one check of a largest number: the number the text `typed` names if it
// is a whole number inside `range`, else nothing.
std::optional<int> largest(const QString &typed, Range range);
// The nearest largest number the window can use: `value` brought into
// `range`.
int cleanLargest(int value, Range range);

// How large the numbers of Arithmetic 2 are.
enum class SizeClass { Small, Middle, Large }; // up to 50, 51 … 500, above
SizeClass sizeClass(int largest);

// Worksheets hold ten sums, each different from the others. A sheet of one
// kind names its operator; a mixed sheet has none.
constexpr int kSheetSums = 10;
using Sheet = std::array<Sum, kSheetSums>;
using SheetKind = std::optional<Op>;

// A worksheet draws a cell's numbers again while the sum is already on the
// sheet, at most this many times; then it takes the first sum of the kind
// in counting order that is not on the sheet yet.
constexpr int kMaxDraws = 1000;

// Arithmetic 1: plus (answers 2 … largest, both terms at least 1) or minus
// (first 2 … largest, second 1 … first).
Sum screenSum1(Op op, int largest, const draw::Random &random);
// Ten different sums, plus (3 … largest) or minus (first 3 … largest,
// second 0 … first − 1), or each cell plus or minus at random.
Sheet worksheet1(SheetKind kind, int largest, const draw::Random &random);

// Arithmetic 2: the four operations in the size class of `largest`.
// Divisions always come out even, with a quotient of at least 2.
Sum screenSum2(Op op, int largest, const draw::Random &random);
Sheet worksheet2(SheetKind kind, int largest, const draw::Random &random);

} // namespace sums
