// Printing through a real CUPS scheduler: a private cupsd of the test's own
// (its own folders and socket, nothing of the machine's printing touched),
// with one queue that writes each job as a PDF file. No printer is needed.
#include "Pdf.h"
#include "Recorders.h"

#include "numbers/NumberSheet.h"
#include "numbers/SumSheet.h"
#include "reading/LetterSheets.h"
#include "shell/Printer.h"
#include "shell/SystemPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cups/cups.h>
#include <signal.h>

namespace {

const QString kQueue = QStringLiteral("kvistum-test");

// Runs a CUPS tool against the private scheduler; its output, or nothing
// when it failed.
std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PageFacts {
    int pages = 0;
    bool landscape = false; // the sheet as it lies on the paper
};

// A bar along the sheet's top edge: on paper it runs along the long side
// when the sheet is landscape, whichever way the page itself is turned.
void paintTopBar(QPainter &painter, QSize page)
{
    painter.fillRect(QRect(0, 0, page.width(), page.height() / 10), Qt::black);
}

PageFacts pdfFacts(const QString &path)
{
    PageFacts facts;
    const QByteArray written = pdf::file(path);
    facts.pages = pdf::pageCount(written);
    const QImage page = pdf::firstPage(written, 10);
    if (page.isNull())
        return facts;
    QRect dark;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                dark |= QRect(x, y, 1, 1);
    const int longSide = std::max(page.width(), page.height());
    facts.landscape = std::max(dark.width(), dark.height()) > 0.85 * longSide;
    return facts;
}

// How long the tests let the print service be silent before it counts as not answering.
constexpr int kAnswerMs = 1500;

void paintBox(QPainter &painter, QSize page)
{
    painter.setPen(QPen(Qt::black, 5));
    painter.drawRect(QRect(QPoint(), page).adjusted(50, 50, -50, -50));
}

} // namespace

class TestCupsPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetsReachTheQueue_data();
    void sheetsReachTheQueue();
    void windowSheetsReachTheQueue();
    void refusingQueueIsTold();
    void stoppedQueueIsToldOnce();
    void queueGoneIsReportedOnce();
    void silentSchedulerHoldsNothing();
    void schedulerGoneMidRunIsTold();
    void cleanupTestCase();

private:
    // Looks the printers up as the frame does, and waits for the answer.
    void lookUp(Printer &printer);
    // Prints as the frame does: the answer comes later, through the event loop.
    std::optional<bool> print(Printer &printer, const Sheet &sheet, int copies);
    void signalScheduler(int signal) const;

    // Why the scheduler could not start; empty when it runs.
    QString startScheduler();
    int completedJobs() const;
    bool waitForJobs(int count) const;

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/kvistum-cups-XXXXXX")};
    QProcess m_cupsd;
    SystemPrinters m_system{kAnswerMs};
    RecordingMessages m_messages;
};

QString TestCupsPrint::startScheduler()
{
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/usr/local/sbin"});
    if (cupsd.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty())
        return QStringLiteral("cupsd or lpadmin is not installed (package cups)");
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    const QDir dir(m_dir.path());
    for (const char *sub : {"etc", "spool/tmp", "cache", "state", "log", "out"})
        dir.mkpath(QString::fromLatin1(sub));
    // The scheduler's helpers run as another user and must reach the folders.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString socket = dir.filePath(QStringLiteral("cups.sock"));
    const auto write = [&](const QString &name, const QString &text) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    };
    const bool written =
        write("etc/cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nDefaultAuthType None\nWebInterface No\n"
                                               "Browsing No\n<Location />\n  Order allow,deny\n  Allow all\n"
                                               "</Location>\n<Policy default>\n  <Limit All>\n"
                                               "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                    .arg(socket))
        && write("etc/cups-files.conf",
                 QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                "PageLog %1/log/page_log\nFileDevice Yes\n")
                     .arg(m_dir.path()));
    if (!written)
        return QStringLiteral("cannot write the scheduler's configuration");

    // Every CUPS client of this process, Qt's included, talks to this one.
    qputenv("CUPS_SERVER", socket.toUtf8());
    m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    m_cupsd.start(cupsd, {"-f", "-c", dir.filePath("etc/cupsd.conf"), "-s", dir.filePath("etc/cups-files.conf")});
    if (!m_cupsd.waitForStarted(5000))
        return QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
    QElapsedTimer waited;
    waited.start();
    while (!run(QStringLiteral("lpstat"), {"-r"}).value_or(QString()).contains("scheduler is running")) {
        if (m_cupsd.state() == QProcess::NotRunning || waited.elapsed() > 15000)
            return QStringLiteral("cupsd did not answer on its socket (see %1/log/error_log)").arg(m_dir.path());
        QThread::msleep(100);
    }
    const QString ppd = QStringLiteral(FIXTURES "/pdf-printer.ppd");
    if (!run(QStringLiteral("lpadmin"),
             {"-p", kQueue, "-E", "-v", "file://" + dir.filePath("out/job.pdf"), "-P", ppd}))
        return QStringLiteral("lpadmin could not make the queue");
    if (!run(QStringLiteral("lpadmin"), {"-d", kQueue}))
        return QStringLiteral("lpadmin could not make the queue the default");
    return QString();
}

void TestCupsPrint::initTestCase()
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QFAIL("pdfinfo (poppler-utils) is needed: scripts/test.sh installs it");
    const QString reason = startScheduler();
    if (!reason.isEmpty())
        QSKIP(qPrintable("No CUPS scheduler to print through: " + reason));
}

void TestCupsPrint::cleanupTestCase()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
    }
}

void TestCupsPrint::lookUp(Printer &printer)
{
    bool known = false;
    printer.lookUp(this, [&] { known = true; });
    QTRY_VERIFY_WITH_TIMEOUT(known, 20000);
}

std::optional<bool> TestCupsPrint::print(Printer &printer, const Sheet &sheet, int copies)
{
    std::optional<bool> done;
    printer.print(this, sheet, copies, [&](bool printed) { done = printed; });
    (void)QTest::qWaitFor([&] { return done.has_value(); }, 30000); // a missing answer fails the caller
    return done;
}

void TestCupsPrint::signalScheduler(int signal) const { ::kill(pid_t(m_cupsd.processId()), signal); }

int TestCupsPrint::completedJobs() const
{
    const QString list = run(QStringLiteral("lpstat"), {"-W", "completed", "-o", kQueue}).value_or(QString());
    return static_cast<int>(list.count(kQueue + '-'));
}

bool TestCupsPrint::waitForJobs(int count) const
{
    QElapsedTimer waited;
    waited.start();
    while (completedJobs() < count) {
        if (waited.elapsed() > 60000)
            return false;
        QThread::msleep(200);
    }
    return true;
}

void TestCupsPrint::sheetsReachTheQueue_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait sheet") << false;
    QTest::newRow("landscape sheet") << true;
}

// The queue is the default printer; two copies of a sheet come out as one
// job of two pages in the orientation asked, painted on a page of that shape.
void TestCupsPrint::sheetsReachTheQueue()
{
    QFETCH(bool, landscape);
    Printer printer(m_system, m_messages, m_dir.filePath("pdf"));
    lookUp(printer);
    QCOMPARE(printer.name(), kQueue);
    QVERIFY(printer.choices().contains(kQueue));
    const int before = completedJobs();
    QSize painted;
    const Sheet sheet{"Ark", landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                      [&](QPainter &painter, QSize page) {
                          painted = page;
                          paintTopBar(painter, page);
                      }};
    QCOMPARE(print(printer, sheet, 2), true);
    QCOMPARE(m_messages.infos, QStringList());
    QCOMPARE(painted.width() > painted.height(), landscape);
    QVERIFY2(waitForJobs(before + 1), "the job did not complete within a minute");
    const PageFacts facts = pdfFacts(m_dir.filePath("out/job.pdf"));
    QCOMPARE(facts.pages, 2);
    QCOMPARE(facts.landscape, landscape);
}

// A sheet of each printing window's kind, two copies each, as the windows
// send them: what comes out of the queue reads as the sheets.
void TestCupsPrint::windowSheetsReachTheQueue()
{
    Printer printer(m_system, m_messages, m_dir.filePath("pdf"));
    lookUp(printer);
    reading::LetterPage page;
    page.letter = QStringLiteral("A");
    page.letterColour = Qt::red;
    page.word = QStringLiteral("APE");
    QList<reading::BoardCell> board;
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"))
        board.append({QString(c), Qt::blue});
    sums::Sheet sums;
    for (int i = 0; i < sums::kSheetSums; ++i)
        sums[size_t(i)] = {10 + i, sums::Op::Minus, 3, 7 + i};
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ");
    QStringList letters, cells;
    for (QChar c : alphabet)
        letters << QString(c);
    for (QChar c : QStringLiteral("abcdefghij"))
        cells << c + QStringLiteral(")");
    // Each sheet, and words that must all be on the paper (the landscape
    // board may come out turned, which changes the order a reader finds).
    const QList<std::pair<Sheet, QStringList>> sheets{
        {{"Bokstav A", QPageLayout::Portrait, [&](QPainter &p, QSize s) { reading::paintLetterPage(p, s, page); }},
         {"A", "APE"}},
        {{"Bokstavtavle", QPageLayout::Landscape, [&](QPainter &p, QSize s) { reading::paintLetterBoard(p, s, board); }},
         letters},
        {{"Tallet 7", QPageLayout::Portrait, [](QPainter &p, QSize s) { numbersheet::paint(p, s, 7); }}, {"7"}},
        {{"Regne 1 minus", QPageLayout::Portrait, [&](QPainter &p, QSize s) { sumsheet::paint1(p, s, sums, 20); }},
         cells},
    };
    for (const auto &[sheet, words] : sheets) {
        const int before = completedJobs();
        QCOMPARE(print(printer, sheet, 2), true);
        QVERIFY2(waitForJobs(before + 1), "the job did not complete within a minute");
        QFile out(m_dir.filePath("out/job.pdf"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray pdf = out.readAll();
        QCOMPARE(pdf::pageCount(pdf), 2);
        const QStringList found = pdf::text(pdf, 2).simplified().split(u' ');
        for (const QString &word : words)
            QVERIFY2(found.contains(word), qPrintable(sheet.name + ": " + word + " not in " + found.join(u' ')));
    }
    QCOMPARE(m_messages.infos, QStringList());
}

// A queue that refuses jobs loses no sheet without a word: the message
// names the printer and the cause, and nothing is queued.
void TestCupsPrint::refusingQueueIsTold()
{
    Printer printer(m_system, m_messages, m_dir.filePath("pdf"));
    lookUp(printer);
    QVERIFY(run(QStringLiteral("cupsreject"), {kQueue}));
    m_messages.clear();
    const int before = completedJobs();
    QCOMPARE(print(printer, {"Ark", QPageLayout::Portrait, paintBox}, 1), false);
    QVERIFY(run(QStringLiteral("cupsaccept"), {kQueue}));
    QCOMPARE(m_messages.infos,
             QStringList({"Kan ikke skrive ut på " + kQueue + " (skriveren tar ikke imot utskrifter)"}));
    QCOMPARE(run(QStringLiteral("lpstat"), {"-o", kQueue}).value_or("?"), QString());
    QCOMPARE(completedJobs(), before);
}

// A stopped printer takes the sheets into its queue: that is told once,
// with how many wait, and each job carries its sheet's name.
void TestCupsPrint::stoppedQueueIsToldOnce()
{
    Printer printer(m_system, m_messages, m_dir.filePath("pdf"));
    lookUp(printer);
    QVERIFY(run(QStringLiteral("cupsdisable"), {kQueue}));
    m_messages.clear();
    QCOMPARE(print(printer, {"Bokstav A", QPageLayout::Portrait, paintBox}, 1), true);
    QCOMPARE(print(printer, {"Bokstav B", QPageLayout::Portrait, paintBox}, 1), true);
    QStringList queued;
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    for (int i = 0; i < count; ++i)
        queued.append(QString::fromUtf8(jobs[i].title));
    cupsFreeJobs(count, jobs);
    run(QStringLiteral("cancel"), {"-a", kQueue});
    QVERIFY(run(QStringLiteral("cupsenable"), {kQueue}));
    QCOMPARE(m_messages.infos, QStringList({"Skriveren " + kQueue + " er stoppet. Arket venter i køen og skrives ut "
                                            "når skriveren startes igjen (1 ark venter i køen nå)."}));
    queued.sort();
    QCOMPARE(queued, QStringList({"Bokstav A", "Bokstav B"}));
}

void TestCupsPrint::queueGoneIsReportedOnce()
{
    Printer printer(m_system, m_messages, m_dir.filePath("pdf"));
    lookUp(printer);
    QCOMPARE(printer.name(), kQueue); // shown in the frame, then the queue goes
    QVERIFY(run(QStringLiteral("lpadmin"), {"-x", kQueue}));
    m_messages.clear();
    QCOMPARE(print(printer, {"Ark", QPageLayout::Portrait, paintBox}, 1), false);
    QCOMPARE(m_messages.infos, QStringList({"Kan ikke skrive ut på " + kQueue + " (skriveren finnes ikke lenger)"}));
    QVERIFY(run(QStringLiteral("lpadmin"), {"-p", kQueue, "-E", "-v", "file://" + m_dir.filePath("out/job.pdf"),
                                           "-P", QStringLiteral(FIXTURES "/pdf-printer.ppd")}));
    QVERIFY(run(QStringLiteral("lpadmin"), {"-d", kQueue}));
}

// A scheduler that does not answer (stopped) holds neither the printer
// list nor a job: each call returns at once, and after a short wait the
// user is told that the print service does not answer.
void TestCupsPrint::silentSchedulerHoldsNothing()
{
    Printer known(m_system, m_messages, m_dir.filePath("pdf"));
    lookUp(known);
    Printer fresh(m_system, m_messages, m_dir.filePath("pdf"));
    m_messages.clear();
    signalScheduler(SIGSTOP);
    QElapsedTimer held;
    held.start();
    std::optional<bool> printed, freshPrinted;
    known.print(this, {"Ark", QPageLayout::Portrait, paintBox}, 1, [&](bool ok) { printed = ok; });
    fresh.print(this, {"Ark", QPageLayout::Portrait, paintBox}, 1, [&](bool ok) { freshPrinted = ok; });
    const qint64 returned = held.elapsed();
    (void)QTest::qWaitFor([&] { return printed && freshPrinted; }, 10000); // checked below
    const qint64 told = held.elapsed();
    signalScheduler(SIGCONT);
    QVERIFY2(returned < 500, qPrintable(QString::number(returned)));
    QVERIFY2(told >= kAnswerMs && told < 4 * kAnswerMs, qPrintable(QString::number(told)));
    QCOMPARE(printed, false);
    QCOMPARE(freshPrinted, false);
    QCOMPARE(m_messages.infos, QStringList({"Kan ikke skrive ut på " + kQueue + " (utskriftstjenesten svarer ikke)",
                                            "Kan ikke skrive ut: utskriftstjenesten svarer ikke"}));
    // Awake again, it prints as before.
    m_messages.clear();
    QCOMPARE(print(known, {"Ark", QPageLayout::Portrait, paintBox}, 1), true);
    QCOMPARE(m_messages.infos, QStringList());
}

// The scheduler killed between two sheets: the next one is told as the
// service being gone, not the printer.
void TestCupsPrint::schedulerGoneMidRunIsTold()
{
    Printer printer(m_system, m_messages, m_dir.filePath("pdf"));
    lookUp(printer);
    m_messages.clear();
    QCOMPARE(print(printer, {"Tallet 0", QPageLayout::Portrait, paintBox}, 1), true);
    signalScheduler(SIGKILL);
    QVERIFY(m_cupsd.waitForFinished(5000));
    QCOMPARE(print(printer, {"Tallet 1", QPageLayout::Portrait, paintBox}, 1), false);
    QCOMPARE(m_messages.infos, QStringList({"Kan ikke skrive ut på " + kQueue + " (utskriftstjenesten kjører ikke)"}));
}

QTEST_MAIN(TestCupsPrint)
#include "tst_cupsprint.moc"
