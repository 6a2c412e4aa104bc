#include "Pdf.h"
#include "Program.h"

#include "shell/ExerciseWindow.h"
#include "shell/TUtskrift.h"

#include <QDir>
#include <QProcess>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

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

// Prints through `printer` and gives what its answer said (the recording
// printers and PDF files answer at once).
bool printed(Printer &printer, const Sheet &sheet, int copies)
{
    std::optional<bool> done;
    printer.print(nullptr, sheet, copies, [&](bool ok) { done = ok; });
    return done.value_or(false);
}

// The files a folder holds, hidden ones too.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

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
    void allSheetsGoOnFromTheFirstFailure();
    void enterPressesOk();
    void waitingAndUnansweredJobs();
    void avbrytWhileASheetIsOnItsWay();
    void keysWhileTheFrameIsOpen();
    void pdfFilesWithoutAPrinter();
    void pdfMessageSaysWhy_data();
    void pdfMessageSaysWhy();
    void pdfFailuresLeaveNoFile_data();
    void pdfFailuresLeaveNoFile();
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
    QVERIFY(printed(f.p.main->printer(), {"Ark", QPageLayout::Portrait, [](QPainter &, QSize) {}}, 5000));
    QVERIFY(printed(f.p.main->printer(), {"Ark", QPageLayout::Portrait, [](QPainter &, QSize) {}}, -3));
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
    QCOMPARE(job.title, QString("Ark 7")); // a teacher tells the queued sheets apart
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

// A failure stops "Alle sidene" at the sheet that failed; OK then goes on
// from that sheet, and the frame says so. Each sheet prints once.
void TestPrintFrame::allSheetsGoOnFromTheFirstFailure()
{
    Fixture f;
    f.p.printers.failFrom = 3;
    f.ok(1);
    TUtskrift &u = f.frame();
    for (int tick = 0; tick < 3; ++tick)
        u.T_PrintAllTimer();
    QVERIFY(u.T_PrintAll->isActive());
    QVERIFY(u.Fortsett->isHidden());
    u.T_PrintAllTimer();
    QCOMPARE(f.p.printers.jobs.size(), 3);
    QCOMPARE(f.p.messages.infos, QStringList({"Kan ikke skrive ut på Klasse 2"}));
    QVERIFY(!u.T_PrintAll->isActive());
    QVERIFY(u.isVisible());
    QVERIFY(u.OK->isEnabled());
    QVERIFY(u.Fortsett->isVisible());
    QCOMPARE(u.Fortsett->text(), QString("OK fortsetter fra Ark 3"));

    f.p.printers.failFrom = -1;
    u.OK->click();
    QVERIFY(u.T_PrintAll->isActive());
    QVERIFY(u.Fortsett->isHidden());
    QCOMPARE(f.w.shown.last(), 3);
    while (u.T_PrintAll->isActive())
        u.T_PrintAllTimer();
    QList<int> all;
    for (int i = 0; i < 16; ++i)
        all.append(i);
    QCOMPARE(f.w.painted, all);
    QVERIFY(u.isHidden());

    // Avbryt forgets where it stopped: the next "Alle sidene" starts afresh.
    f.p.printers.failFrom = f.p.printers.jobs.size() + f.p.printers.refused + 2;
    f.ok(1);
    u.T_PrintAllTimer();
    u.T_PrintAllTimer();
    u.T_PrintAllTimer();
    QCOMPARE(u.nextSheet(), 2);
    u.Avbryt->click();
    f.p.printers.failFrom = -1;
    f.ok(1);
    QCOMPARE(f.w.shown.last(), 0);
    QCOMPARE(u.nextSheet(), 0);
}

// Enter presses OK wherever the focus is in the frame: on "Alle sidene"
// just clicked, or after a printer was chosen with the chooser.
void TestPrintFrame::enterPressesOk()
{
    Fixture f;
    f.w.show();
    TUtskrift &u = f.frame();
    f.w.SkrivClick();
    QAbstractButton *all = u.RG1->item(1);
    all->setFocus();
    all->click();
    QCOMPARE(u.RG1->itemIndex(), 1);
    QTest::keyClick(all, Qt::Key_Return);
    QVERIFY(u.T_PrintAll->isActive());
    u.Avbryt->click();

    f.w.SkrivClick();
    f.p.printers.choice = QString("Gang 1");
    u.PrinterSelect->click();
    QCOMPARE(f.w.focusWidget(), u.OK);
    QTest::keyClick(u.PrinterSelect, Qt::Key_Enter); // even where the focus stayed
    QCOMPARE(f.p.printers.jobs.size(), 1);
    QCOMPARE(f.p.printers.jobs.last().printer, QString("Gang 1"));
    QVERIFY(u.isHidden());
}

// A job that waits in a stopped queue counts as sent; one the printing
// system did not answer for is told, and the frame stays for another try.
void TestPrintFrame::waitingAndUnansweredJobs()
{
    Fixture f;
    f.p.printers.sent = {JobOutcome::Waiting, QString(), 4};
    f.ok(1);
    for (int tick = 0; tick < 3; ++tick)
        f.frame().T_PrintAllTimer();
    QCOMPARE(f.p.printers.jobs.size(), 3);
    QCOMPARE(f.p.messages.infos, QStringList({"Skriveren Klasse 2 er stoppet. Arket venter i køen og skrives ut "
                                              "når skriveren startes igjen (4 ark venter i køen nå)."}));
    f.frame().Avbryt->click();
    f.p.printers.sent = {};
    f.ok(0);
    f.p.printers.sent = {JobOutcome::Waiting, QString(), 1};
    f.ok(0);
    QCOMPARE(f.p.messages.infos.size(), 2); // running again in between: told again

    f.p.messages.clear();
    f.p.printers.answers = false;
    f.ok(0);
    QCOMPARE(f.p.messages.infos, QStringList({"Kan ikke skrive ut på Klasse 2 (utskriftstjenesten svarer ikke)"}));
    QVERIFY(f.frame().isVisible());
    QVERIFY(f.frame().OK->isEnabled());
}

// The window never waits for the printing system: while a sheet is on its
// way the next tick sends nothing, Avbryt closes the frame at once, and an
// answer that comes after Avbryt leaves the frame closed (a failure is
// still told).
void TestPrintFrame::avbrytWhileASheetIsOnItsWay()
{
    Fixture f;
    TUtskrift &u = f.frame();
    f.p.printers.holdAnswers = true;
    f.ok(1);
    u.T_PrintAllTimer();
    u.T_PrintAllTimer();
    QCOMPARE(f.p.printers.jobs.size(), 1);
    f.p.printers.release();
    QCOMPARE(u.nextSheet(), 1);
    u.T_PrintAllTimer();
    QCOMPARE(f.p.printers.jobs.size(), 2);
    u.Avbryt->click();
    QVERIFY(u.isHidden());
    f.p.printers.release();
    QVERIFY(u.isHidden());
    QVERIFY(!u.T_PrintAll->isActive());
    QCOMPARE(f.w.shown, QList<int>({0, 1}));

    f.p.printers.sent = {JobOutcome::Refused, "papiret er tomt"};
    f.ok(0);
    QVERIFY(u.isVisible());
    QVERIFY(!u.OK->isEnabled());
    u.Avbryt->click();
    f.p.printers.release();
    QVERIFY(u.isHidden());
    QCOMPARE(f.p.messages.infos, QStringList({"Kan ikke skrive ut på Klasse 2 (papiret er tomt)"}));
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

// A folder path as the PDF message shows it: never broken after a separator.
QString unbrokenPath(const QString &folder)
{
    QString path = QDir::toNativeSeparators(folder);
    return path.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x2060));
}

// With no printer installed every sheet becomes a PDF file in the folder,
// the copies as pages; the first file of the run says where, and why.
void TestPrintFrame::pdfFilesWithoutAPrinter()
{
    Program p(QSize(1024, 768), QByteArray("SisteTema = 2\r\n"), false);
    p.printers.installed.clear();
    p.printers.defaultName.clear();
    const QString folder = p.documents.filePath("Kvistum");
    Printer printer(p.printers, p.messages, folder);
    printer.lookUp(nullptr, {});
    QCOMPARE(printer.name(), QString("PDF-fil"));
    QCOMPARE(printer.choices(), QStringList({"PDF-fil"}));
    QSize painted;
    const Sheet portrait{"Tallet 7", QPageLayout::Portrait, [&](QPainter &painter, QSize page) {
                             painted = page;
                             painter.drawText(QRect(QPoint(), page), Qt::AlignCenter, "7");
                         }};
    QVERIFY(printed(printer, portrait, 2));
    QCOMPARE(p.messages.infos, QStringList({"Ingen skriver er installert, så utskriftene lagres som PDF-filer i "
                                            "mappen\n" + unbrokenPath(folder)}));
    QByteArray written = pdf::file(folder + "/Tallet 7.pdf");
    QCOMPARE(pdf::pageCount(written), 2);
    QVERIFY(pdf::pageSize(written).width() < pdf::pageSize(written).height());
    QVERIFY(painted.width() < painted.height());

    Sheet landscape = portrait;
    landscape.name = "Bokstavtavle";
    landscape.orientation = QPageLayout::Landscape;
    QVERIFY(printed(printer, landscape, 1));
    written = pdf::file(folder + "/Bokstavtavle.pdf");
    QCOMPARE(pdf::pageCount(written), 1);
    QVERIFY(pdf::pageSize(written).width() > pdf::pageSize(written).height());
    QVERIFY(painted.width() > painted.height());
    QVERIFY(printed(printer, portrait, 1));
    QVERIFY(QFile::exists(folder + "/Tallet 7 (2).pdf"));
    QCOMPARE(p.messages.infos.size(), 1); // told once a run
    QCOMPARE(filesIn(folder).size(), 3);  // nothing else left beside them
}

void TestPrintFrame::pdfMessageSaysWhy_data()
{
    QTest::addColumn<bool>("printers");
    QTest::addColumn<bool>("serviceRuns");
    QTest::addColumn<QString>("why");
    QTest::newRow("PDF-fil chosen") << true << true << "PDF-fil er valgt som skriver";
    QTest::newRow("no printer installed") << false << true << "Ingen skriver er installert";
    QTest::newRow("no print service") << false << false << "Utskriftstjenesten kjører ikke";
}

// The first PDF file of a run says why the sheets are files, and where.
void TestPrintFrame::pdfMessageSaysWhy()
{
    QFETCH(bool, printers);
    QFETCH(bool, serviceRuns);
    QFETCH(QString, why);
    Program p(QSize(1024, 768), QByteArray("SisteTema = 2\r\n"), false);
    if (!printers) {
        p.printers.installed.clear();
        p.printers.defaultName.clear();
    }
    p.printers.serviceRuns = serviceRuns;
    const QString folder = p.documents.filePath("Kvistum");
    Printer printer(p.printers, p.messages, folder);
    printer.lookUp(nullptr, {});
    printer.select(Printer::pdfName);
    QVERIFY(printed(printer, {"Ark", QPageLayout::Portrait, [](QPainter &, QSize) {}}, 1));
    QCOMPARE(p.messages.infos,
             QStringList({why + ", så utskriftene lagres som PDF-filer i mappen\n" + unbrokenPath(folder)}));
}

void TestPrintFrame::pdfFailuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder that cannot be made") << "no folder";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("full disk") << "full";
}

// A PDF that cannot be written whole is told with its cause, and leaves no
// file behind: neither a broken one nor a temporary one. The full disk and
// the read-only folder are small file systems of the test's own.
void TestPrintFrame::pdfFailuresLeaveNoFile()
{
    QFETCH(QString, kind);
    Program p(QSize(1024, 768), QByteArray("SisteTema = 2\r\n"), false);
    const QString mount = p.path("mnt");
    QDir().mkpath(mount);
    QString folder = mount;
    QString cause;
    struct Unmount {
        QString path;
        bool mounted = false;
        ~Unmount()
        {
            if (mounted)
                QProcess::execute("umount", {path});
        }
    } unmount{mount};
    const auto mountTmpfs = [&](const QString &options) {
        if (geteuid() != 0)
            return false;
        unmount.mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", mount}) == 0;
        return unmount.mounted;
    };
    if (kind == "no folder") {
        p.write("fil", "ikke en mappe");
        folder = p.path("fil/Kvistum");
        cause = "kan ikke lage mappen " + QDir::toNativeSeparators(folder);
    } else if (kind == "read-only") {
        if (!mountTmpfs("ro,size=64k")) {
            if (geteuid() == 0)
                QSKIP("cannot mount a read-only tmpfs here");
            QFile::setPermissions(mount, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        cause = "mappen " + QDir::toNativeSeparators(mount) + " er skrivebeskyttet";
    } else {
        if (!mountTmpfs("size=16k"))
            QSKIP("a full disk needs a small tmpfs, which only root can mount");
        cause = "disken er full";
    }
    Printer printer(p.printers, p.messages, folder);
    printer.select(Printer::pdfName);
    // A picture of noise does not compress: far more than the disk holds.
    QImage noise(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (x * 7919u + y * 104729u) * 2654435761u);
    const Sheet sheet{"Tallet 7", QPageLayout::Portrait,
                      [&](QPainter &painter, QSize page) { painter.drawImage(QRect(QPoint(), page), noise); }};
    QVERIFY(!printed(printer, sheet, 1));
    QCOMPARE(p.messages.infos, QStringList({"Kan ikke skrive ut på PDF-fil (" + cause + ")"}));
    QCOMPARE(filesIn(folder), QStringList());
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
