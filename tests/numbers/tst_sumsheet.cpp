#include "support/PageRecorder.h"

#include "numbers/SumSheet.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using sums::Op;

// The arithmetic worksheets as drawn on a page: the frame, ten labelled
// cells, each sum written out without its answer.
class TestSumSheet : public QObject {
    Q_OBJECT

private slots:
    void frameAndLabels();
    void arithmetic1InColumns();
    void arithmetic2_data();
    void arithmetic2();
    void paintsOnPicturesAndPdf();
};

namespace {

// An A4 page at 300 dpi, as a printer gives it.
const QSize kPage(2480, 3508);
constexpr int kDpi = 300;
// Its frame: margins 70 and 71, rows of 673, columns of 1169.
constexpr int kMv = 70, kMh = 71, kRh = 673, kCw = 1169;

QRect cell(int i) { return {kMh + i % 2 * kCw, kMv + i / 2 * kRh, kCw, kRh}; }

// The texts of one cell in the sums' font, line by line (by baseline),
// each line in order from the left.
std::map<int, QStringList> linesOf(const PageRecorder &page, int i)
{
    std::map<int, std::vector<PageRecorder::Text>> byLine;
    for (const auto &t : page.texts())
        if (t.points >= 18 && cell(i).contains(t.at.toPoint()))
            byLine[qRound(t.at.y())].push_back(t);
    std::map<int, QStringList> out;
    for (auto &[y, texts] : byLine) {
        std::sort(texts.begin(), texts.end(), [](const auto &a, const auto &b) { return a.at.x() < b.at.x(); });
        for (const auto &t : texts)
            out[y].append(t.text);
    }
    return out;
}

int linesIn(const PageRecorder &page, int i)
{
    int count = 0;
    for (const QLineF &l : page.lines())
        if (cell(i).adjusted(1, 1, -1, -1).contains(l.p1().toPoint()))
            ++count;
    return count;
}

sums::Sheet sheetOf(std::initializer_list<sums::Sum> list)
{
    sums::Sheet sheet{};
    std::copy(list.begin(), list.end(), sheet.begin());
    for (size_t i = list.size(); i < sheet.size(); ++i)
        sheet[i] = {static_cast<int>(i) + 10, Op::Plus, 2, static_cast<int>(i) + 12};
    return sheet;
}

} // namespace

void TestSumSheet::frameAndLabels()
{
    PageRecorder page(kPage, kDpi);
    QPainter painter(&page);
    sumsheet::paint1(painter, kPage, sheetOf({}), 20);
    painter.end();

    QCOMPARE(page.rects().size(), size_t(1));
    QCOMPARE(page.rects().front(), QRectF(QRect(QPoint(kMh, kMv), QPoint(2480 - kMh, 3508 - kMv))));
    for (int j = 1; j <= 4; ++j) {
        const QLineF row(kMh, kMv + j * kRh, 2480 - kMh, kMv + j * kRh);
        QVERIFY(std::find(page.lines().begin(), page.lines().end(), row) != page.lines().end());
    }
    const QLineF middle(1240, kMv, 1240, 3508 - kMv);
    QVERIFY(std::find(page.lines().begin(), page.lines().end(), middle) != page.lines().end());

    QStringList labels;
    for (const auto &t : page.texts()) {
        if (t.points != 14)
            continue;
        const int i = static_cast<int>(labels.size());
        QCOMPARE(qRound(t.at.x()), cell(i).x() + kCw / 30);
        QVERIFY(cell(i).contains(t.at.toPoint()));
        labels.append(t.text);
    }
    QCOMPARE(labels, QStringList({"a)", "b)", "c)", "d)", "e)", "f)", "g)", "h)", "i)", "j)"}));
}

// Each sum in three lines: the first number, the sign with the second, and
// "=" over a double line. The answer is not printed.
void TestSumSheet::arithmetic1InColumns()
{
    PageRecorder page(kPage, kDpi);
    QPainter painter(&page);
    sumsheet::paint1(painter, kPage, sheetOf({{17, Op::Plus, 5, 22}, {120, Op::Minus, 0, 120}}), 999);
    painter.end();

    auto lines = linesOf(page, 0);
    QCOMPARE(lines.size(), size_t(3));
    auto line = lines.begin();
    QCOMPARE(line->second, QStringList({"1", "7"}));
    QCOMPARE((++line)->second, QStringList({"+", "5"}));
    QCOMPARE((++line)->second, QStringList({"="}));
    QCOMPARE(linesIn(page, 0), 3);

    lines = linesOf(page, 1);
    line = lines.begin();
    QCOMPARE(line->second, QStringList({"1", "2", "0"}));
    QCOMPARE((++line)->second, QStringList({"-", "0"}));
    QCOMPARE((++line)->second, QStringList({"="}));
}

void TestSumSheet::arithmetic2_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("written"); // line by line, joined by "|"
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("lines");
    QTest::newRow("addition") << 305 << Op::Plus << 48 << QStringList{"305", "+48", "="} << 0 << 3;
    QTest::newRow("subtraction") << 9000 << Op::Minus << 1 << QStringList{"9000", "-1", "="} << 0 << 3;
    QTest::newRow("multiplication") << 12 << Op::Times << 7 << QStringList{"127="} << 1 << 2;
    QTest::newRow("division") << 96 << Op::Divide << 8 << QStringList{"96:8="} << 0 << 2;
}

Q_DECLARE_METATYPE(sums::Op)

// Addition and subtraction in columns; multiplication (a filled dot) and
// division on one line, the answer line after "=".
void TestSumSheet::arithmetic2()
{
    QFETCH(int, first);
    QFETCH(Op, op);
    QFETCH(int, second);
    QFETCH(QStringList, written);
    PageRecorder page(kPage, kDpi);
    QPainter painter(&page);
    sumsheet::paint2(painter, kPage, sheetOf({{first, op, second, 0}}));
    painter.end();

    QStringList shown;
    for (const auto &[y, texts] : linesOf(page, 0))
        shown.append(texts.join(QString()));
    QCOMPARE(shown, written);
    int dots = 0;
    for (const QRectF &e : page.ellipses())
        dots += cell(0).contains(e.center().toPoint());
    QTEST(dots, "dots");
    QTEST(linesIn(page, 0), "lines");
}

// The same routine draws into a picture and a PDF.
void TestSumSheet::paintsOnPicturesAndPdf()
{
    QRandomGenerator generator(5);
    const draw::Random random = [&](int n) { return static_cast<int>(generator.bounded(n)); };
    QImage image(QSize(1240, 1754), QImage::Format_RGB32);
    image.setDotsPerMeterX(5906); // 150 dpi
    image.setDotsPerMeterY(5906);
    image.fill(Qt::white);
    QPainter painter(&image);
    sumsheet::paint2(painter, image.size(), sums::worksheet2(std::nullopt, 99, random));
    painter.end();
    // Margins of 35 pixels, rows of 336.
    QCOMPARE(image.pixelColor(35, 600), QColor(Qt::black));  // the left border
    QCOMPARE(image.pixelColor(620, 400), QColor(Qt::black)); // the middle line
    QCOMPARE(image.pixelColor(300, 35 + 336), QColor(Qt::black)); // under the first row
    QCOMPARE(image.pixelColor(100, 35 + 336 / 2), QColor(Qt::white));

    QTemporaryDir dir;
    const QString path = dir.filePath("ark.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&pdf);
        const QSize pagePixels(pdf.width(), pdf.height());
        sumsheet::paint1(p, pagePixels, sums::worksheet1(Op::Minus, 20, random), 20);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

QTEST_MAIN(TestSumSheet)
#include "tst_sumsheet.moc"
