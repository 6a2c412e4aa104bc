/*
 * Checks the sum-drawing functions behind both arithmetic windows without any window: screen sums
 * for windows 1 and 2, ten-sum worksheets, the three answer tiles, reading and cleaning the
 * largest number, and size classes. Every draw takes its randomness through a draw::Random
 * callable. Seeded wraps a seeded QRandomGenerator so runs repeat, while a rigged callable forces
 * the same choice on every call. Each sum is checked with adds_up, which recomputes it, and
 * against the bounds a test row gives.
 */
#include "numbers/AnswerTiles.h"
#include "numbers/Sums.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <set>
#include <tuple>

using sums::Op;

// The sums of both arithmetic windows, drawn for many seeds of the generator.
class TestSums : public QObject {
    Q_OBJECT

private slots:
    void screenSums_data();
    void screenSums();
    void screenSumsReachTheirEnds();
    void worksheets_data();
    void worksheets();
    void mixedSheetsMixEveryKind();
    void aRiggedGeneratorNeverHangs();
    void answerTiles_data();
    void answerTiles();
    void largestNumber_data();
    void largestNumber();
    void cleaningAndSizeClasses();
};

// Registers Op and SheetKind so they can be test data columns and QFETCH targets.
Q_DECLARE_METATYPE(sums::Op)
Q_DECLARE_METATYPE(sums::SheetKind)

namespace {

// Twenty seeds of 250 draws give 5000 sums per screenSums row.
constexpr int kSeeds = 20;
constexpr int kDrawsPerSeed = 250;

// The program's generator, seeded.
struct Seeded {
    explicit Seeded(quint32 seed) : generator(seed) {}
    QRandomGenerator generator;
    // Maps n to 0 … n − 1, and for n of 0 or less returns 0 rather than calling bounded, which
    // needs a positive bound. The lambda captures this, so a Seeded must not be copied or moved.
    draw::Random random = [this](int n) { return n > 0 ? static_cast<int>(generator.bounded(n)) : 0; };
};

bool adds_up(const sums::Sum &s)
{
    // Division is checked by multiplying back, so 7 : 2 = 3 fails because 2 · 3 ≠ 7.
    switch (s.op) {
    case Op::Plus:
        return s.first + s.second == s.answer;
    case Op::Minus:
        return s.first - s.second == s.answer;
    case Op::Times:
        return s.first * s.second == s.answer;
    case Op::Divide:
        return s.second != 0 && s.first == s.second * s.answer; // even, no remainder
    }
    // Reached only for an Op value outside the four named ones.
    return false;
}

QString text(const sums::Sum &s)
{
    // Formats a sum for failure messages, such as 12 + 7 = 19, with sums::sign giving the
    // operator.
    return QStringLiteral("%1 %2 %3 = %4").arg(s.first).arg(sums::sign(s.op)).arg(s.second).arg(s.answer);
}

sums::Sum screenSum(int window, Op op, int largest, const draw::Random &random)
{
    // Window 1 uses screenSum1; any other window number uses screenSum2.
    return window == 1 ? sums::screenSum1(op, largest, random) : sums::screenSum2(op, largest, random);
}

} // namespace

void TestSums::screenSums_data()
{
    // Each row gives inclusive bounds for the first operand, the second and the answer.
    QTest::addColumn<int>("window");
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("firstLo");
    QTest::addColumn<int>("firstHi");
    QTest::addColumn<int>("secondLo");
    QTest::addColumn<int>("secondHi");
    QTest::addColumn<int>("answerLo");
    QTest::addColumn<int>("answerHi");

    // With 10 on window 1 the operands run 1 … 9 and the answer 2 … 10, so the largest number
    // itself can be the answer.
    QTest::newRow("1 + 10") << 1 << Op::Plus << 10 << 1 << 9 << 1 << 9 << 2 << 10;
    QTest::newRow("1 + 20") << 1 << Op::Plus << 20 << 1 << 19 << 1 << 19 << 2 << 20;
    QTest::newRow("1 + 999") << 1 << Op::Plus << 999 << 1 << 998 << 1 << 998 << 2 << 999;
    QTest::newRow("1 - 10") << 1 << Op::Minus << 10 << 2 << 10 << 1 << 10 << 0 << 9;
    QTest::newRow("1 - 999") << 1 << Op::Minus << 999 << 2 << 999 << 1 << 999 << 0 << 998;

    // Addition and subtraction start at 50 in the middle class, 500 in the large.
    QTest::newRow("2 + 10") << 2 << Op::Plus << 10 << 1 << 8 << 1 << 8 << 2 << 9;
    QTest::newRow("2 + 50") << 2 << Op::Plus << 50 << 1 << 48 << 1 << 48 << 2 << 49;
    // Just past a class edge the answer is pinned to that edge: with 51 it can only be 50, and
    // with 501 only 500.
    QTest::newRow("2 + 51") << 2 << Op::Plus << 51 << 1 << 49 << 1 << 49 << 50 << 50;
    QTest::newRow("2 + 99") << 2 << Op::Plus << 99 << 1 << 97 << 1 << 97 << 50 << 98;
    QTest::newRow("2 + 501") << 2 << Op::Plus << 501 << 1 << 499 << 1 << 499 << 500 << 500;
    QTest::newRow("2 + 9999") << 2 << Op::Plus << 9999 << 1 << 9997 << 1 << 9997 << 500 << 9998;
    QTest::newRow("2 - 10") << 2 << Op::Minus << 10 << 2 << 10 << 1 << 10 << 0 << 9;
    QTest::newRow("2 - 50") << 2 << Op::Minus << 50 << 2 << 50 << 1 << 50 << 0 << 49;
    // From 99 up, subtraction starts the first number at the class edge, 50 or 500; at 50 and
    // below it starts at 2.
    QTest::newRow("2 - 99") << 2 << Op::Minus << 99 << 50 << 98 << 1 << 98 << 0 << 97;
    QTest::newRow("2 - 9999") << 2 << Op::Minus << 9999 << 500 << 9998 << 1 << 9998 << 0 << 9997;

    // Products can pass the largest number: 9 • 2 with 10, 2 • 49 with 50.
    QTest::newRow("2 • 10") << 2 << Op::Times << 10 << 2 << 5 << 2 << 9 << 4 << 18;
    QTest::newRow("2 • 50") << 2 << Op::Times << 50 << 2 << 25 << 2 << 49 << 4 << 98;
    // From 99 up the second factor is capped at 10 for 99, 50 for 500 and 200 for 9999. The first
    // factor reaches half the largest, so 50 · 2 = 100 tops 99.
    QTest::newRow("2 • 99") << 2 << Op::Times << 99 << 2 << 50 << 2 << 10 << 4 << 100;
    QTest::newRow("2 • 500") << 2 << Op::Times << 500 << 2 << 250 << 2 << 50 << 4 << 518;
    QTest::newRow("2 • 9999") << 2 << Op::Times << 9999 << 2 << 5000 << 2 << 200 << 4 << 10088;

    // Divisors leave a quotient of at least 3 (rounded); quotients from 2.
    QTest::newRow("2 : 10") << 2 << Op::Divide << 10 << 2 << 9 << 1 << 3 << 2 << 9;
    QTest::newRow("2 : 50") << 2 << Op::Divide << 50 << 2 << 49 << 1 << 19 << 2 << 49;
    // From 99 up the dividend starts at 4 and the divisor at 2, and the quotient stays under half
    // the largest: 49 for 99, 249 for 501.
    QTest::newRow("2 : 99") << 2 << Op::Divide << 99 << 4 << 98 << 2 << 10 << 2 << 49;
    QTest::newRow("2 : 501") << 2 << Op::Divide << 501 << 4 << 498 << 2 << 10 << 2 << 249;
    QTest::newRow("2 : 9999") << 2 << Op::Divide << 9999 << 4 << 9998 << 2 << 200 << 2 << 4999;
}

// Every operand and answer within its bounds, and every sum right.
void TestSums::screenSums()
{
    QFETCH(int, window);
    QFETCH(Op, op);
    QFETCH(int, largest);
    QFETCH(int, firstLo);
    QFETCH(int, firstHi);
    QFETCH(int, secondLo);
    QFETCH(int, secondHi);
    QFETCH(int, answerLo);
    QFETCH(int, answerHi);
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        Seeded g(seed);
        for (int i = 0; i < kDrawsPerSeed; ++i) {
            const sums::Sum s = screenSum(window, op, largest, g.random);
            // The sum must use the operator asked for, add up, and keep all six bounds.
            const bool inside = s.op == op && adds_up(s) && s.first >= firstLo && s.first <= firstHi
                                && s.second >= secondLo && s.second <= secondHi && s.answer >= answerLo
                                && s.answer <= answerHi;
            QVERIFY2(inside, qPrintable(text(s)));
        }
    }
}

// The ends of the ranges do come: a difference of 0, a product above the
// largest number, the largest answer, the largest quotient.
void TestSums::screenSumsReachTheirEnds()
{
    using Seen = std::tuple<int, Op, int, int>; // window, op, largest, answer
    // Each entry names a window, operator and largest number with an answer at one end of its
    // range: 0 for window 1 subtraction at 10, or 18 = 9 · 2 for window 2 multiplication at 10.
    const Seen wanted[] = {
        {1, Op::Minus, 10, 0}, {1, Op::Plus, 10, 10}, {1, Op::Plus, 10, 2},  {2, Op::Plus, 50, 49},
        {2, Op::Minus, 10, 0}, {2, Op::Times, 10, 18}, {2, Op::Divide, 10, 9}, {2, Op::Plus, 99, 50},
    };
    for (const auto &[window, op, largest, answer] : wanted) {
        bool seen = false;
        Seeded g(7);
        // Up to 20000 draws from seed 7, stopping at the first hit.
        for (int i = 0; i < 20000 && !seen; ++i)
            seen = screenSum(window, op, largest, g.random).answer == answer;
        QVERIFY2(seen, qPrintable(QStringLiteral("%1 %2 %3 never gives %4")
                                      .arg(window).arg(sums::sign(op)).arg(largest).arg(answer)));
    }
    bool productAboveLargest = false;
    Seeded g(3);
    for (int i = 0; i < 1000; ++i)
        productAboveLargest |= sums::screenSum2(Op::Times, 50, g.random).answer > 50;
    QVERIFY(productAboveLargest);
}

void TestSums::worksheets_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<sums::SheetKind>("kind");
    QTest::addColumn<int>("largest");
    // SheetKind holds one operator, or std::nullopt for a mixed sheet. Window 1 offers plus, minus
    // and mixed; window 2 offers all four and mixed.
    const std::pair<const char *, sums::SheetKind> kinds1[] = {
        {"pluss", Op::Plus}, {"minus", Op::Minus}, {"blandet", std::nullopt}};
    for (int largest : {10, 11, 20, 99, 999})
        for (const auto &[name, kind] : kinds1)
            QTest::addRow("1 %s %d", name, largest) << 1 << kind << largest;
    const std::pair<const char *, sums::SheetKind> kinds2[] = {{"addisjon", Op::Plus},
                                                               {"subtraksjon", Op::Minus},
                                                               {"multiplikasjon", Op::Times},
                                                               {"divisjon", Op::Divide},
                                                               {"blandet", std::nullopt}};
    // The largest numbers include both sides of the class edges 50/51 and 500/501.
    for (int largest : {10, 11, 50, 51, 99, 500, 501, 9999})
        for (const auto &[name, kind] : kinds2)
            QTest::addRow("2 %s %d", name, largest) << 2 << kind << largest;
}

// Ten different sums of the chosen kind; on Arithmetic 1 sheets the numbers
// start at 3 and a difference may take away nothing.
void TestSums::worksheets()
{
    QFETCH(int, window);
    QFETCH(sums::SheetKind, kind);
    QFETCH(int, largest);
    // One hundred seeds per row, each drawing a whole sheet.
    for (quint32 seed = 1; seed <= 100; ++seed) {
        Seeded g(seed);
        const sums::Sheet sheet = window == 1 ? sums::worksheet1(kind, largest, g.random)
                                              : sums::worksheet2(kind, largest, g.random);
        std::set<std::tuple<int, Op, int>> different;
        for (const sums::Sum &s : sheet) {
            QVERIFY2(adds_up(s), qPrintable(text(s)));
            // A sheet of one kind must hold only that operator; mixed sheets are checked sum by
            // sum below.
            if (kind)
                QCOMPARE(s.op, *kind);
            if (window == 1) {
                QVERIFY(s.op == Op::Plus || s.op == Op::Minus);
                // On window 1 the top number is the answer of an addition and the first number of
                // a subtraction. It lies in 3 … largest, so 2 + 1 = 3 is the smallest addition
                // allowed.
                const int top = s.op == Op::Plus ? s.answer : s.first;
                QVERIFY2(top >= 3 && top <= largest && s.first >= 1, qPrintable(text(s)));
                QVERIFY2(s.second >= (s.op == Op::Plus ? 1 : 0), qPrintable(text(s)));
            } else if (s.op == Op::Times) {
                QVERIFY2(s.first >= 2 && s.first <= largest && s.second >= 1, qPrintable(text(s)));
            } else if (s.op == Op::Plus && largest <= 50) {
                QVERIFY2(s.answer >= 2 && s.answer <= largest, qPrintable(text(s)));
            } else if (s.op == Op::Divide) {
                QVERIFY2(s.answer >= 2 && s.first <= largest, qPrintable(text(s)));
            }
            // Two sums count as the same when first number, operator and second number match,
            // since the answer follows from them.
            different.insert({s.first, s.op, s.second});
        }
        // All kSheetSums sums on a sheet must differ.
        QCOMPARE(different.size(), size_t(sums::kSheetSums));
    }
}

void TestSums::mixedSheetsMixEveryKind()
{
    // Over 20 seeds, mixed sheets must use every operator their window offers and none besides.
    std::set<Op> ops1, ops2;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        Seeded g(seed);
        for (const sums::Sum &s : sums::worksheet1(std::nullopt, 20, g.random))
            ops1.insert(s.op);
        for (const sums::Sum &s : sums::worksheet2(std::nullopt, 99, g.random))
            ops2.insert(s.op);
    }
    QCOMPARE(ops1, (std::set<Op>{Op::Plus, Op::Minus}));
    QCOMPARE(ops2, (std::set<Op>{Op::Plus, Op::Minus, Op::Times, Op::Divide}));
}

// A generator that always answers the same would make every redraw give the
// same sum or tile again: the draws stop and take the first free choice.
void TestSums::aRiggedGeneratorNeverHangs()
{
    for (int answer : {0, -1}) {
        // An answer of 0 makes the rigged generator always take the lowest choice, and −1 always
        // the highest, n − 1.
        const draw::Random rigged = [answer](int n) { return answer < 0 ? n - 1 : 0; };
        for (int largest : {10, 999}) {
            const sums::Sheet sheet = sums::worksheet1(std::nullopt, largest, rigged);
            std::set<std::tuple<int, Op, int>> different;
            for (const sums::Sum &s : sheet)
                different.insert({s.first, s.op, s.second});
            // Even with the same choice every time, each sheet holds ten different sums.
            QCOMPARE(different.size(), size_t(10));
        }
        for (int largest : {10, 51, 9999}) {
            for (Op op : {Op::Plus, Op::Minus, Op::Times, Op::Divide}) {
                const sums::Sheet sheet = sums::worksheet2(op, largest, rigged);
                std::set<std::tuple<int, Op, int>> different;
                for (const sums::Sum &s : sheet) {
                    QVERIFY2(adds_up(s), qPrintable(text(s)));
                    different.insert({s.first, s.op, s.second});
                }
                QCOMPARE(different.size(), size_t(10));
            }
        }
        // Right answer 5 in 1 … 10 still yields three different tiles.
        const auto shown = tiles::answerTiles(5, 1, 10, rigged);
        QCOMPARE(std::set<int>(shown.begin(), shown.end()).size(), size_t(3));
    }
}

void TestSums::answerTiles_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    // The right answer may lie outside the range of the wrong ones, as 0 does here.
    QTest::newRow("0 of 1 … 10: a difference of nothing") << 0 << 1 << 10;
    QTest::newRow("10 of 1 … 10") << 10 << 1 << 10;
    // 1 … 3 holds only two numbers besides 1, so both wrong tiles are fixed and only their places
    // vary.
    QTest::newRow("1 of 1 … 3: one choice left") << 1 << 1 << 3;
    QTest::newRow("500 of 1 … 999") << 500 << 1 << 999;
    QTest::newRow("7 of 0 … 14") << 7 << 0 << 14;
}

// Three different numbers, the right one on each tile about a third of the
// time, the others from the range (in a small range, each of them offered).
void TestSums::answerTiles()
{
    QFETCH(int, right);
    QFETCH(int, lo);
    QFETCH(int, hi);
    std::array<int, 3> rightOn{};
    std::set<int> offered;
    constexpr int kDraws = 3000;
    for (quint32 seed = 1; seed <= kDraws; ++seed) {
        Seeded g(seed);
        const auto shown = tiles::answerTiles(right, lo, hi, g.random);
        QCOMPARE(std::set<int>(shown.begin(), shown.end()).size(), size_t(3));
        const auto at = std::find(shown.begin(), shown.end(), right);
        QVERIFY(at != shown.end());
        // Counts on which of the three tiles, 0 to 2, the right answer landed.
        ++rightOn[static_cast<size_t>(at - shown.begin())];
        for (int number : shown) {
            if (number == right)
                continue;
            QVERIFY(number >= lo && number <= hi);
            offered.insert(number);
        }
    }
    // Each place must get more than a quarter of the 3000 draws, that is over 750.
    for (int count : rightOn)
        QVERIFY(count > kDraws / 4);
    // others counts the wrong numbers the range can supply: 10 for 0 of 1 … 10, 2 for 1 of 1 … 3,
    // 14 for 7 of 0 … 14. Only in ranges of 20 or fewer must every one of them be offered.
    const int others = hi - lo + 1 - (right >= lo && right <= hi ? 1 : 0);
    if (others <= 20)
        QCOMPARE(int(offered.size()), others);
}

void TestSums::largestNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("accepted"); // -1: refused
    // Window 1 accepts 10 … 999 and window 2 accepts 10 … 9999; blanks around the number are
    // allowed. Signs, letters, decimals, empty text and numbers past int are all refused.
    QTest::newRow("an item") << "20" << 1 << 20;
    QTest::newRow("the smallest") << "10" << 1 << 10;
    QTest::newRow("the largest of 1") << "999" << 1 << 999;
    QTest::newRow("too large for 1") << "1000" << 1 << -1;
    QTest::newRow("the largest of 2") << "9999" << 2 << 9999;
    QTest::newRow("too large for 2") << "10000" << 2 << -1;
    QTest::newRow("a hanging two") << "2" << 1 << -1;
    QTest::newRow("nine") << "9" << 2 << -1;
    QTest::newRow("cleared") << "" << 1 << -1;
    QTest::newRow("blanks around") << " 50 " << 2 << 50;
    QTest::newRow("a minus") << "-20" << 1 << -1;
    QTest::newRow("a plus") << "+20" << 1 << -1;
    QTest::newRow("letters") << "ti" << 1 << -1;
    QTest::newRow("a decimal") << "20.5" << 2 << -1;
    QTest::newRow("past int") << "99999999999" << 2 << -1;
}

void TestSums::largestNumber()
{
    QFETCH(QString, typed);
    QFETCH(int, window);
    QFETCH(int, accepted);
    // largest returns an empty optional for refused text, read here as −1 through value_or.
    const auto value = sums::largest(typed, window == 1 ? sums::kLargest1 : sums::kLargest2);
    QCOMPARE(value.value_or(-1), accepted);
}

// A stored largest number is brought to the nearest one allowed.
void TestSums::cleaningAndSizeClasses()
{
    // Values below 10 rise to 10, values above the window's top fall to it, and values in range
    // stay.
    QCOMPARE(sums::cleanLargest(2, sums::kLargest1), 10);
    QCOMPARE(sums::cleanLargest(-7, sums::kLargest2), 10);
    QCOMPARE(sums::cleanLargest(1000, sums::kLargest1), 999);
    QCOMPARE(sums::cleanLargest(99, sums::kLargest2), 99);
    // Size classes split at 50/51 and 500/501, the same edges screenSums_data uses.
    QCOMPARE(sums::sizeClass(50), sums::SizeClass::Small);
    QCOMPARE(sums::sizeClass(51), sums::SizeClass::Middle);
    QCOMPARE(sums::sizeClass(500), sums::SizeClass::Middle);
    QCOMPARE(sums::sizeClass(501), sums::SizeClass::Large);
}

QTEST_APPLESS_MAIN(TestSums)
#include "tst_sums.moc"
