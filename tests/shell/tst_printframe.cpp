#include "Pdf.h"
#include "Program.h"

#include "shell/ExerciseWindow.h"
#include "shell/TUtskrift.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

namespace {

// A printing window of sixteen sheets that keeps what it was asked for.
class SheetWindow : public ExerciseWindow, public SheetSource {
public:
    explicit SheetWindow(TFMain &main) : ExerciseWindow(main, 30) { addPrintFrame(*this); }

    int sheetCount() const override { return count; }
    int currentSheet() const override { return current; }
    QString sheetName(int sheet) const override { return QStringLiteral("Ark %1").arg(sheet); }
    QPageLayout::Orientation sheetOrientation() const override { return orientation; }
    void paintSheet(QPainter &painter, QSize page, int sheet) override
    {
        painted.append(sheet);
        pages.append(page);
        painter.drawRect(QRect(QPoint(), page).adjusted(10, 10, -10, -10));
    }
    void showSheet(int sheet) override
    {
        shown.append(sheet);
        current = sheet;
    }
    bool FormKeyDown(QKeyEvent *event) override
    {
        windowKeys += event->text();
        return ExerciseWindow::FormKeyDown(event);
    }

    int count = 16;
    int current = 7;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<int> painted;
    QList<QSize> pages;
    QList<int> shown;
    QString windowKeys;
};

struct Fixture {
    Fixture() : p(QSize(1024, 768), QByteArray("SisteTema = 2\r\n"), false), w(*p.main)
    {
        w.open();
    }
    TUtskrift &frame() { return *w.Utskrift1; }
    void ok(int choice, int copies = 1)
    {
        w.SkrivClick();
        frame().RG1->setItemIndex(choice);
        frame().AntallKopier->setValue(copies);
        frame().OK->click();
    }

    Program p;
    SheetWindow w;
};

} // namespace

class TestPrintFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void displayShowsTheFrameAfresh();
    void copiesStayWithinOneToNinetyNine();
    void thisSheet_data();
    void thisSheet();
    void chosenPrinterHoldsForEveryWindow();
    void failedJobIsReportedOnceAndTheFrameStays();
    void allSheets();
    void allSheetsStopOnAvbrytAndOnClose_data();
    void allSheetsStopOnAvbrytAndOnClose();
    void allSheetsStopAtTheFirstFailure();
    void keysWhileTheFrameIsOpen();
    void pdfFilesWithoutAPrinter();
    void pdfFolderThatCannotBeMade();
    void pdfNamesNeverOverwrite();
};

void TestPrintFrame::initTestCase()
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QFAIL("pdfinfo (poppler-utils) is needed: scripts/test.sh installs it");
}

void TestPrintFrame::displayShowsTheFrameAfresh()
{
    Fixture f;
    TUtskrift &u = f.frame();
    QVERIFY(u.isHidden());
    f.w.SkrivClick();
    QVERIFY(u.isVisible());
    QCOMPARE(u.pos(), QPoint((1024 - u.width()) / 2, (768 - u.height()) / 2));
    QCOMPARE(u.Label2->text(), QString("Kontroll av utskrift"));
    QCOMPARE(u.PrinterName->text(), QString("Klasse 2"));
    QCOMPARE(u.RG1->itemIndex(), 0);
    QCOMPARE(u.AntallKopier->value(), 1);
    QVERIFY(u.OK->isEnabled());
    QCOMPARE(f.w.focusWidget(), u.OK);
    u.AntallKopier->setValue(5);
    u.RG1->setItemIndex(1);
    u.Avbryt->click();
    QVERIFY(u.isHidden());
    f.w.SkrivClick();
    QCOMPARE(u.AntallKopier->value(), 1);
    QCOMPARE(u.RG1->itemIndex(), 0);
    QVERIFY(f.p.printers.jobs.isEmpty());
}

void TestPrintFrame::copiesStayWithinOneToNinetyNine()
{
    Fixture f;
    f.w.SkrivClick();
    QSpinBox *copies = f.frame().AntallKopier;
    copies->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(copies, Qt::Key_Down);
    QCOMPARE(copies->value(), 1);
    copies->setValue(98);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(copies, Qt::Key_Up);
    QCOMPARE(copies->value(), 99);
    // The printer itself refuses what the box could not show.
    QVERIFY(f.p.main->printer().print({"Ark", QPageLayout::Portrait, [](QPainter &, QSize) {}}, 5000));
    QVERIFY(f.p.main->printer().print({"Ark", QPageLayout::Portrait, [](QPainter &, QSize) {}}, -3));
    QCOMPARE(f.p.printers.jobs.at(0).copies, 99);
    QCOMPARE(f.p.printers.jobs.at(1).copies, 1);
}

void TestPrintFrame::thisSheet_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("printerMakesCopies");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("pages");
    QTest::newRow("one copy") << 1 << true << false << 1;
    QTest::newRow("copies made by the printer") << 3 << true << false << 1;
    QTest::newRow("copies painted by hand") << 3 << false << false << 3;
    QTest::newRow("landscape") << 2 << true << true << 1;
}

// One job for the sheet on screen, with the copies and orientation asked,
// painted on the page as the job gives it; the frame is hidden after.
void TestPrintFrame::thisSheet()
{
    QFETCH(int, copies);
    QFETCH(bool, printerMakesCopies);
    QFETCH(bool, landscape);
    QFETCH(int, pages);
    Fixture f;
    f.p.printers.makesCopies = printerMakesCopies;
    f.w.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    f.ok(0, copies);
    QCOMPARE(f.p.printers.jobs.size(), 1);
    const RecordingPrinters::Job job = f.p.printers.jobs.first();
    QCOMPARE(job.printer, QString("Klasse 2"));
    QCOMPARE(job.copies, copies);
    QCOMPARE(job.pages, pages);
    QCOMPARE(job.orientation, f.w.orientation);
    QCOMPARE(job.page.width() > job.page.height(), landscape);
    QCOMPARE(f.w.painted, QList<int>(pages, 7));
    QCOMPARE(f.w.pages.first(), job.page);
    QVERIFY(f.frame().isHidden());
    QVERIFY(f.p.messages.infos.isEmpty());
}

void TestPrintFrame::chosenPrinterHoldsForEveryWindow()
{
    Fixture f;
    f.w.SkrivClick();
    f.p.printers.choice = std::nullopt; // cancelled: nothing changes
    f.frame().PrinterSelect->click();
    QCOMPARE(f.p.printers.offered, QStringList({"Klasse 2", "Gang 1", "PDF-fil"}));
    QCOMPARE(f.frame().PrinterName->text(), QString("Klasse 2"));
    f.p.printers.choice = QString("Gang 1");
    f.frame().PrinterSelect->click();
    QCOMPARE(f.frame().PrinterName->text(), QString("Gang 1"));
    f.frame().OK->click();
    QCOMPARE(f.p.printers.jobs.last().printer, QString("Gang 1"));

    SheetWindow other(*f.p.main);
    other.open();
    other.SkrivClick();
    QCOMPARE(other.Utskrift1->PrinterName->text(), QString("Gang 1"));
    other.Utskrift1->OK->click();
    QCOMPARE(f.p.printers.jobs.last().printer, QString("Gang 1"));
}

void TestPrintFrame::failedJobIsReportedOnceAndTheFrameStays()
{
    Fixture f;
    f.p.printers.failFrom = 0;
    f.p.printers.failReason = "køen finnes ikke";
    f.ok(0, 4);
    QCOMPARE(f.p.messages.infos, QStringList({"Kan ikke skrive ut på Klasse 2 (køen finnes ikke)"}));
    QVERIFY(f.p.printers.jobs.isEmpty());
    QVERIFY(f.frame().isVisible());
    QVERIFY(f.frame().OK->isEnabled());
    QCOMPARE(f.frame().AntallKopier->value(), 4);
}

// Sixteen jobs, one a tick, from sheet 0 whatever the window showed; the
// window shows each sheet before it prints and the first one at the end.
void TestPrintFrame::allSheets()
{
    Fixture f;
    f.ok(1, 2);
    TUtskrift &u = f.frame();
    QCOMPARE(u.pos(), QPoint(5, 5));
    QVERIFY(u.isVisible());
    QVERIFY(!u.OK->isEnabled());
    QVERIFY(u.T_PrintAll->isActive());
    QCOMPARE(u.T_PrintAll->interval(), 3000);
    QCOMPARE(f.w.shown, QList<int>({0}));
    QVERIFY(f.p.printers.jobs.isEmpty());
    for (int tick = 0; tick < 16; ++tick) {
        f.w.current = 9; // paging in the window does not change what prints
        u.T_PrintAllTimer();
    }
    QCOMPARE(f.p.printers.jobs.size(), 16);
    QList<int> all;
    for (int i = 0; i < 16; ++i)
        all.append(i);
    QCOMPARE(f.w.painted, all);
    for (const RecordingPrinters::Job &job : f.p.printers.jobs)
        QCOMPARE(job.copies, 2);
    QVERIFY(!u.T_PrintAll->isActive());
    QVERIFY(u.isHidden());
    QCOMPARE(f.w.shown.last(), 0);
    QCOMPARE(f.w.current, 0);
}

void TestPrintFrame::allSheetsStopOnAvbrytAndOnClose_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("Avbryt") << false;
    QTest::newRow("window closed") << true;
}

void TestPrintFrame::allSheetsStopOnAvbrytAndOnClose()
{
    QFETCH(bool, close);
    Fixture f;
    f.ok(1);
    for (int tick = 0; tick < 5; ++tick)
        f.frame().T_PrintAllTimer();
    if (close)
        f.w.close();
    else
        f.frame().Avbryt->click();
    QVERIFY(!f.frame().T_PrintAll->isActive());
    QVERIFY(f.frame().isHidden());
    QCOMPARE(f.p.printers.jobs.size(), 5);
}

void TestPrintFrame::allSheetsStopAtTheFirstFailure()
{
    Fixture f;
    f.p.printers.failFrom = 3;
    f.ok(1);
    for (int tick = 0; tick < 3; ++tick)
        f.frame().T_PrintAllTimer();
    QVERIFY(f.frame().T_PrintAll->isActive());
    f.frame().T_PrintAllTimer();
    QCOMPARE(f.p.printers.jobs.size(), 3);
    QCOMPARE(f.p.messages.infos, QStringList({"Kan ikke skrive ut på Klasse 2"}));
    QVERIFY(!f.frame().T_PrintAll->isActive());
    QVERIFY(f.frame().isVisible());
    QVERIFY(f.frame().OK->isEnabled());
}

// Typed characters go to the frame's controls while it is open; while all
// sheets print, Skriv beeps and the frame stays where it is.
void TestPrintFrame::keysWhileTheFrameIsOpen()
{
    Fixture f;
    f.w.SkrivClick();
    f.frame().AntallKopier->setFocus();
    f.frame().AntallKopier->selectAll();
    QTest::keyClicks(f.frame().AntallKopier, "3");
    QCOMPARE(f.frame().AntallKopier->value(), 3);
    QCOMPARE(f.w.windowKeys, QString());
    f.frame().RG1->setItemIndex(1);
    f.frame().OK->click();
    f.w.SkrivClick();
    QCOMPARE(f.p.sound.beeps, 1);
    QCOMPARE(f.frame().pos(), QPoint(5, 5));
    QVERIFY(f.frame().T_PrintAll->isActive());
    QTest::keyClicks(&f.w, "5");
    QCOMPARE(f.w.windowKeys, QString("5")); // the window has its keys again while printing
}

// With no printer installed every sheet becomes a PDF file in the folder,
// the copies as pages; the first file of the run says where.
void TestPrintFrame::pdfFilesWithoutAPrinter()
{
    Program p(QSize(1024, 768), QByteArray("SisteTema = 2\r\n"), false);
    p.printers.installed.clear();
    p.printers.defaultName.clear();
    Printer printer(p.printers, p.messages, p.documents.filePath("Kvistum"));
    QCOMPARE(printer.name(), QString("PDF-fil"));
    QCOMPARE(printer.choices(), QStringList({"PDF-fil"}));
    QSize painted;
    const Sheet portrait{"Tallet 7", QPageLayout::Portrait, [&](QPainter &painter, QSize page) {
                             painted = page;
                             painter.drawText(QRect(QPoint(), page), Qt::AlignCenter, "7");
                         }};
    QVERIFY(printer.print(portrait, 2));
    const QString folder = p.documents.filePath("Kvistum");
    QCOMPARE(p.messages.infos.size(), 1);
    QVERIFY(p.messages.infos.first().contains(folder));
    QByteArray written = pdf::file(folder + "/Tallet 7.pdf");
    QCOMPARE(pdf::pageCount(written), 2);
    QVERIFY(pdf::pageSize(written).width() < pdf::pageSize(written).height());
    QVERIFY(painted.width() < painted.height());

    Sheet landscape = portrait;
    landscape.name = "Bokstavtavle";
    landscape.orientation = QPageLayout::Landscape;
    QVERIFY(printer.print(landscape, 1));
    written = pdf::file(folder + "/Bokstavtavle.pdf");
    QCOMPARE(pdf::pageCount(written), 1);
    QVERIFY(pdf::pageSize(written).width() > pdf::pageSize(written).height());
    QVERIFY(painted.width() > painted.height());
    QVERIFY(printer.print(portrait, 1));
    QVERIFY(QFile::exists(folder + "/Tallet 7 (2).pdf"));
    QCOMPARE(p.messages.infos.size(), 1); // told once a run
}

void TestPrintFrame::pdfFolderThatCannotBeMade()
{
    Program p(QSize(1024, 768), QByteArray("SisteTema = 2\r\n"), false);
    p.write("fil", "ikke en mappe");
    Printer printer(p.printers, p.messages, p.path("fil/Kvistum"));
    printer.select(Printer::pdfName);
    QVERIFY(!printer.print({"Ark", QPageLayout::Portrait, [](QPainter &, QSize) {}}, 1));
    QCOMPARE(p.messages.infos.size(), 1);
    QVERIFY(p.messages.infos.first().startsWith("Kan ikke skrive ut på PDF-fil (kan ikke lage mappen "));
}

void TestPrintFrame::pdfNamesNeverOverwrite()
{
    QTemporaryDir dir;
    QCOMPARE(freePdfPath(dir.path(), "Bokstav A"), dir.filePath("Bokstav A.pdf"));
    for (const QString name : {"Bokstav A.pdf", "Bokstav A (2).pdf"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(freePdfPath(dir.path(), "Bokstav A"), dir.filePath("Bokstav A (3).pdf"));
    QCOMPARE(freePdfPath(dir.path(), "a/b"), dir.filePath("a-b.pdf")); // stays in its folder
}

QTEST_MAIN(TestPrintFrame)
#include "tst_printframe.moc"
