/*
 * Drives the TDigital exercise through a test Program whose current time is fixed, calling timer
 * slots and click handlers directly instead of waiting on timers. Timer1 runs the live clock.
 * Start or Neste on NyTid stops it and starts Timer2, which counts in five-minute steps for
 * delta_T minutes to a time on the interval, kept in hour and min. Les or F2 writes a phrase and
 * starts T_LesTiden, which plays a minute file and an hour file. Layout is checked against screen
 * size, and DigitalDisplay against text drawn directly with QPainter.
 */
#include "ClockTestSupport.h"

#include "clock/DigitalDisplay.h"
#include "clock/TDigital.h"
#include "shell/HelpWindows.h"
#include "platform/Rounding.h"
#include "shell/TMelding01.h"
#include "shell/Widgets.h"

#include <QLabel>
#include <QPainter>
#include <QLocale>
#include <QTest>

class TestDigital : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void liveClockWithSeconds();
    void aNewSecondPaintsOnlyItsDigits();
    void digitsLookAsDrawnText();
    void firstCountFromMidnight();
    void countPassesMidnight();
    void nesteAlwaysMovesTheTime();
    void nesteDuringACount();
    void lesSpeaksTheTimeItWrites();
    void phraseAndSound_data();
    void phraseAndSound();
    void closingStopsEveryTimer();
    void keyMap_data();
    void keyMap();
};

namespace {

// Replaces the program's clock with one returning the given time, then opens exercise 41 as a
// TDigital; the cast relies on exercise 41 being that window.
TDigital *openAt(Program &p, QTime time)
{
    p.env.now = [time] { return QDateTime(QDate(2026, 3, 2), time); };
    auto *w = static_cast<TDigital *>(p.main->exercise(41));
    w->open();
    return w;
}

// Steps the count under way to its end; returns the texts shown on the way.
QStringList finishCount(TDigital *w)
{
    QStringList shown;
    while (w->Timer2->isActive() && shown.size() < 1000) {
        w->Timer2Timer();
        shown.append(w->P2->text());
    }
    return shown;
}

// Reads the counted time from hour and min, which the live clock leaves untouched.
QString shownTime(const TDigital *w) { return QString::asprintf("%02d:%02d", w->hour, w->min); }

} // namespace

// fonts holds P2's point size before and after Neste, then P3's.
void TestDigital::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("p1");
    QTest::addColumn<QRect>("p2");
    QTest::addColumn<QRect>("p3");
    QTest::addColumn<QList<int>>("fonts"); // display live, display counting, message line
    // s = 1.28: P1 538 high and round(645.6) wide; display round(70.4), then round(92.16).
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(189, 90, 646, 538) << QRect(64, 54, 517, 215)
                              << QRect(64, 296, 517, 42) << QList<int>{70, 92, 15};
    // s = 1.8: P1 756 high, round(907.2) wide.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(506, 137, 907, 756) << QRect(90, 76, 726, 302)
                               << QRect(90, 416, 726, 59) << QList<int>{99, 130, 22};
}

void TestDigital::layout()
{
    QFETCH(QSize, screen);
    QFETCH(QList<int>, fonts);
    Program p(screen);
    TDigital *w = openAt(p, QTime(9, 0));
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Digital klokke"));
    QTEST(w->P1->geometry(), "p1");
    QTEST(w->P2->geometry(), "p2");
    QTEST(w->P3->geometry(), "p3");
    QCOMPARE(w->P2->font().pointSize(), fonts[0]);
    QCOMPARE(w->P3->font().pointSize(), fonts[2]);
    QVERIFY(w->P2->font().bold() && w->P3->font().bold());

    const int pw = w->P1->width(), ph = w->P1->height();
    // Les ends 0.5 % of P1's width left of P1's middle and 1 % of its height above its bottom;
    // NyTid starts 1 % of the width right of Les. At 1024×768, pw = 646 gives round(3.23) = 3 and
    // round(6.46) = 6, and ph = 538 gives round(5.38) = 5.
    QCOMPARE(w->Les->pos(), QPoint(pw / 2 - w->Les->width() - kv::round(pw * 0.005), ph - w->Les->height() - kv::round(ph * 0.01)));
    QCOMPARE(w->NyTid->pos(), QPoint(w->Les->x() + w->Les->width() + kv::round(pw * 0.01), w->Les->y()));
    QCOMPARE(w->Endre->pos(), QPoint(4, w->Lukk->y() + w->Lukk->height() + 2));
    for (QWidget *inside : {static_cast<QWidget *>(w->P3), static_cast<QWidget *>(w->Les)})
        QVERIFY(w->P1->rect().contains(inside->geometry()));

    // Neste switches P2 to the larger counting size; closing and opening bring back the live size.
    w->NyTidClick();
    QCOMPARE(w->P2->font().pointSize(), fonts[1]);
    w->close();
    w->open();
    QCOMPARE(w->P2->font().pointSize(), fonts[0]);
}

// The live clock writes hours, minutes and seconds from its second tick on,
// with ":" between hour and minute whatever the machine's language.
void TestDigital::liveClockWithSeconds()
{
    // A Norwegian default locale would show up any locale-dependent separator; the C locale is
    // restored at the end for later test functions.
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    Program p;
    TDigital *w = openAt(p, QTime(13, 7, 9));
    QCOMPARE(w->NyTid->text(), QString("Start"));
    QVERIFY(!w->Les->isEnabled());
    QCOMPARE(w->P3->text(), QString("Trykk \"Start\""));
    // The first tick leaves P2's opening text unchanged; only the second writes the mocked time
    // 13:07.09.
    QCOMPARE(w->P2->text(), QString("22:45.06"));
    QVERIFY(w->Timer1->isActive());
    QCOMPARE(w->Timer1->interval(), 200);
    w->Timer1Timer();
    QCOMPARE(w->P2->text(), QString("22:45.06"));
    w->Timer1Timer();
    QCOMPARE(w->P2->text(), QString("13:07.09"));
    QCOMPARE(shownTime(w), QString("00:00")); // the live time is only shown

    // F2 before any count only beeps once and starts no reading.
    QTest::keyClick(w, Qt::Key_F2); // nothing to read yet
    QCOMPARE(p.sound.beeps, 1);
    QVERIFY(!w->T_LesTiden->isActive());
    QLocale::setDefault(QLocale::c());
}

// A new second paints only the digits that changed, not the whole display;
// a tick within the same second paints nothing.
void TestDigital::aNewSecondPaintsOnlyItsDigits()
{
    Program p;
    QTime now(13, 7, 9);
    // now is captured by reference so the test can move the clock between ticks.
    p.env.now = [&now] { return QDateTime(QDate(2026, 3, 2), now); };
    auto *w = static_cast<TDigital *>(p.main->exercise(41));
    w->open();
    w->Timer1Timer();
    w->Timer1Timer();
    // Pending paints are flushed before recording, so the recorder sees only what the next tick
    // repaints.
    QCoreApplication::processEvents();

    PaintRecorder recorder(w->P2);
    now = QTime(13, 7, 10);
    // From 13:07.09 to 13:07.10 only the last two digits change, so the painted area must stay
    // under a third of P2's width.
    w->Timer1Timer();
    QCOMPARE(w->P2->text(), QString("13:07.10"));
    QCoreApplication::processEvents();
    const QRect painted = recorder.painted.boundingRect();
    QVERIFY(!painted.isEmpty());
    QVERIFY2(painted.width() * 3 < w->P2->width(), qPrintable(QString::number(painted.width())));

    recorder.painted = QRegion();
    // Another tick within 13:07.10 sets the same text and must paint nothing.
    w->Timer1Timer();
    QCoreApplication::processEvents();
    QVERIFY(recorder.painted.isEmpty());

    // A text of another width is painted whole.
    w->NyTidClick();
    // Neste empties P2's text, which changes its width, so the whole rectangle is repainted.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.painted.boundingRect(), w->P2->rect());
}

// Start stops the live clock and counts from 00:00, five minutes every 100 ms,
// to a time on the interval; the line below says "VENT LITT" until it stops.
void TestDigital::firstCountFromMidnight()
{
    // Each interval gets a fresh Program so nothing carries over between counts.
    for (int interval : {5, 15, 30, 60}) {
        Program p;
        p.main->Klokke_Interval = interval;
        TDigital *w = openAt(p, QTime(13, 7, 9));
        w->Timer1Timer();
        w->Timer1Timer();
        QTest::keyClick(w, Qt::Key_PageDown);
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(w->Timer2->isActive());
        QCOMPARE(w->Timer2->interval(), 100);
        QCOMPARE(w->NyTid->text(), QString("Neste"));
        QVERIFY(w->Les->isEnabled());
        QCOMPARE(w->P3->text(), QString("VENT LITT"));
        QCOMPARE(w->P2->text(), QString());

        // delta_T holds the count's distance, from the interval up to 420 minutes. Distance 60
        // gives (60 + 4) / 5 = 12 texts, 00:05 through 01:00; every interval is a multiple of 5,
        // so the division is exact.
        const int distance = w->delta_T;
        QVERIFY(distance >= interval && distance <= 420 && distance % interval == 0);
        const QStringList shown = finishCount(w);
        QCOMPARE(shown.size(), (distance + 4) / 5);
        for (int i = 0; i + 1 < shown.size(); ++i)
            QCOMPARE(shown[i], QTime(0, 0).addSecs(300 * (i + 1)).toString("hh:mm"));
        QCOMPARE(shown.last(), QTime(0, 0).addSecs(60 * distance).toString("hh:mm"));
        QCOMPARE(shown.last(), shownTime(w));
        QCOMPARE(w->P3->text(), QString("HVA ER KLOKKA ?"));
    }
}

void TestDigital::countPassesMidnight()
{
    Program p;
    TDigital *w = openAt(p, QTime(9, 0));
    // hour and min are set before Neste so the count starts at 23:50; delta_T is set to 70 after
    // the first tick, so the count runs to 23:50 + 70 minutes = 01:00, through 00:00.
    w->hour = 23;
    w->min = 50;
    w->NyTidClick();
    w->Timer2Timer(); // the first tick only marks the start
    w->delta_T = 70;
    const QStringList shown = finishCount(w);
    QCOMPARE(shown.mid(0, 3), (QStringList{"23:55", "00:00", "00:05"}));
    QCOMPARE(shown.last(), QString("01:00"));
    QCOMPARE(shownTime(w), QString("01:00"));
}

// Every Neste ends on another time than the one shown, whatever the interval;
// after a close the count goes on from where it stopped.
void TestDigital::nesteAlwaysMovesTheTime()
{
    Program p;
    TDigital *w = openAt(p, QTime(9, 0));
    // The first count is finished before the loop, so only later counts, which start from the time
    // shown, are tested; the intervals cycle, each used 30 times.
    w->NyTidClick();
    w->Timer2Timer();
    finishCount(w);
    for (int i = 0; i < 120; ++i) {
        p.main->Klokke_Interval = QList<int>{5, 15, 30, 60}[i % 4];
        const QString before = shownTime(w);
        w->NyTidClick();
        finishCount(w);
        QVERIFY2(shownTime(w) != before, qPrintable(before));
        QCOMPARE(w->min % p.main->Klokke_Interval, 0);
    }
    const QString last = shownTime(w);
    w->close();
    w->open();
    // Two live ticks after reopening must leave hour and min at the last counted time, and the
    // next count's first step shows that time plus five minutes.
    w->Timer1Timer();
    w->Timer1Timer();
    QCOMPARE(shownTime(w), last);
    w->NyTidClick();
    w->Timer2Timer();
    QCOMPARE(w->P2->text(), QTime::fromString(last, "hh:mm").addSecs(300).toString("hh:mm"));
}

void TestDigital::nesteDuringACount()
{
    Program p;
    TDigital *w = openAt(p, QTime(9, 0));
    w->NyTidClick();
    w->Timer2Timer();
    // delta_T = 100 keeps the count going past the next two ticks, which reach 00:10.
    w->delta_T = 100;
    w->Timer2Timer();
    w->Timer2Timer();
    QCOMPARE(w->P2->text(), QString("00:10"));
    w->NyTidClick();
    QCOMPARE(w->P3->text(), QString("VENT LITT"));
    const int distance = w->delta_T;
    // A Neste mid-count chooses a new distance without restarting: the next tick goes on to 00:15
    // and takes 5 from delta_T, never below 0.
    w->Timer2Timer();
    QCOMPARE(w->P2->text(), QString("00:15"));
    QCOMPARE(w->delta_T, std::max(distance - 5, 0));
}

// Les in the middle of a count writes the time on the display and speaks that
// same time, though the count moves on before the sound; the count's end puts
// the question back.
void TestDigital::lesSpeaksTheTimeItWrites()
{
    Program p;
    writeClockSounds(p);
    TDigital *w = openAt(p, QTime(9, 0));
    w->NyTidClick();
    w->Timer2Timer();
    // With delta_T at 30, four ticks reach 00:20.
    w->delta_T = 30;
    for (int i = 0; i < 4; ++i)
        w->Timer2Timer();
    QCOMPARE(w->P2->text(), QString("00:20"));
    // Focus is put on Lukk first to show that F2 moves it to NyTid.
    w->Lukk->setFocus();
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(w->P3->text(), QString("KLOKKA ER TI PÅ HALV ETT"));
    QCOMPARE(w->focusWidget(), w->NyTid);
    QVERIFY(w->T_LesTiden->isActive());
    QCOMPARE(w->T_LesTiden->interval(), 100);
    // Moving on to 00:25 before the sound timer fires checks that the sounds follow the written
    // 00:20, not the current count.
    w->Timer2Timer(); // 00:25 before the sound starts
    w->T_LesTidenTimer();
    QCOMPARE(p.sound.names(), (QStringList{"Min20.wav", "Time01.wav"}));
    // The minute file plays waiting and the hour file without; no info message is raised.
    QVERIFY(p.sound.played[0].wait && !p.sound.played[1].wait);
    QVERIFY(p.messages.infos.isEmpty());
    finishCount(w);
    QCOMPARE(w->P3->text(), QString("HVA ER KLOKKA ?"));
}

// From 20 past, the hour file names the next hour on a 12-hour dial (00:20 gives Time01, 23:20
// Time12); quarter past keeps the current one (13:15 gives Time01); hour 0 reads as 12.
void TestDigital::phraseAndSound_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("00:00") << 0 << 0 << "KLOKKA ER TOLV" << QStringList{"Min00.wav", "Time12.wav"};
    QTest::newRow("00:20") << 0 << 20 << "KLOKKA ER TI PÅ HALV ETT" << QStringList{"Min20.wav", "Time01.wav"};
    QTest::newRow("12:45") << 12 << 45 << "KLOKKA ER KVART PÅ ETT" << QStringList{"Min45.wav", "Time01.wav"};
    QTest::newRow("13:15") << 13 << 15 << "KLOKKA ER KVART OVER ETT" << QStringList{"Min15.wav", "Time01.wav"};
    QTest::newRow("23:20") << 23 << 20 << "KLOKKA ER TI PÅ HALV TOLV" << QStringList{"Min20.wav", "Time12.wav"};
    QTest::newRow("23:55") << 23 << 55 << "KLOKKA ER FEM PÅ TOLV" << QStringList{"Min55.wav", "Time12.wav"};
}

void TestDigital::phraseAndSound()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    Program p;
    writeClockSounds(p);
    TDigital *w = openAt(p, QTime(9, 0));
    w->NyTidClick();
    finishCount(w);
    // The first count is finished, then hour and min are set directly so Les reads exactly the
    // row's time.
    w->hour = hour;
    w->min = minute;
    w->LesClick();
    QTEST(w->P3->text(), "phrase");
    w->T_LesTidenTimer();
    QTEST(p.sound.names(), "files");
}

void TestDigital::closingStopsEveryTimer()
{
    Program p;
    TDigital *w = openAt(p, QTime(9, 0));
    // Neste and then Les leave both the count and the reading timer running; Escape must stop all
    // three timers as it closes.
    w->NyTidClick();
    w->LesClick();
    QVERIFY(w->Timer2->isActive() && w->T_LesTiden->isActive());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->Timer1->isActive() && !w->Timer2->isActive() && !w->T_LesTiden->isActive());
}

// PgDn, keypad 3 and Enter start a count; Esc closes; Ctrl+F1, F3 and F4 give way to exercises 40,
// 42 and 43; Ctrl+F2 beeps with nothing to read; Ctrl+F6, Ctrl+F11 and Ctrl+2 show p.melding;
// Ctrl+5 changes none of the checked states.
void TestDigital::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<int>("opens"); // the window shown instead, -1 when closed, 0 for this one
    QTest::addColumn<bool>("melding");
    QTest::addColumn<int>("beeps");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << true << 0 << false << 0;
    QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << true << 0 << false << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true << 0 << false << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false << -1 << false << 0;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << false << 40 << false << 0;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << false << 0 << false << 1;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << false << 42 << false << 0;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << false << 43 << false << 0;
    QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << ctrl << false << 0 << true << 0;
    QTest::newRow("Ctrl+F11") << int(Qt::Key_F11) << ctrl << false << 0 << true << 0;
    QTest::newRow("Ctrl+2") << int(Qt::Key_2) << ctrl << false << 0 << true << 0;
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << ctrl << false << 0 << false << 0;
}

void TestDigital::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Program p;
    TDigital *w = openAt(p, QTime(9, 0));
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(w->Timer2->isActive(), "counts");
    QCOMPARE(w->isVisible(), opens == 0);
    // Only a positive value names another exercise; 0 means this window must stay visible.
    if (opens > 0)
        QVERIFY(p.main->exercise(opens)->isVisible());
    QTEST(p.melding->isVisible(), "melding");
    QTEST(p.sound.beeps, "beeps");

    // After Ctrl+F6 has shown p.melding, F1 must open help window 3 at Side 2.
    if (opens == 0 && key == Qt::Key_F6) {
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(p.main->helpWindow(3)->Side, 2);
    }
}

// The display copies each character from an image drawn once; the digits
// must come out as the text drawn directly would, in place and in red.
void TestDigital::digitsLookAsDrawnText()
{
    // Same size and point size as P2 at 1024×768.
    DigitalDisplay display(nullptr);
    display.resize(517, 215);
    display.setPointSize(70);
    const QString text = QStringLiteral("13:50.07");
    display.showText(text);
    const QImage shown = display.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The reference draws the same text in red on black with QPainter, centred by its advance and
    // line height, baseline at the ascent.
    QImage drawn(shown.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    painter.setFont(display.font());
    painter.setPen(Qt::red);
    const QFontMetrics metrics(display.font());
    const QRect inside = display.contentsRect();
    painter.drawText(inside.x() + (inside.width() - metrics.horizontalAdvance(text)) / 2,
                     inside.y() + (inside.height() - metrics.height()) / 2 + metrics.ascent(), text);
    painter.end();

    // Whole pixels per character against the text's own fractional
    // positions: edges may move by a pixel, nothing more.
    const auto redPart = [&](const QImage &image, QRect *box) {
        // Counts pixels with red above 128 inside the contents rectangle and grows box round them.
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qRed(image.pixel(x, y)) > 128) {
                    ++count;
                    *box |= QRect(x, y, 1, 1);
                }
        return count;
    };
    QRect shownBox, drawnBox;
    const int shownRed = redPart(shown, &shownBox), drawnRed = redPart(drawn, &drawnBox);
    // Over 5000 red pixels shows the reference drew the text; the counts must then differ by under
    // 2 %, under 200 for 10000, and each bounding-box edge by at most a pixel.
    QVERIFY2(drawnRed > 5000, qPrintable(QString::number(drawnRed)));
    QVERIFY2(std::abs(shownRed - drawnRed) * 50 < drawnRed, qPrintable(QStringLiteral("%1 %2").arg(shownRed).arg(drawnRed)));
    for (int edge : {shownBox.left() - drawnBox.left(), shownBox.right() - drawnBox.right(),
                     shownBox.top() - drawnBox.top(), shownBox.bottom() - drawnBox.bottom()})
        QVERIFY(std::abs(edge) <= 1);
}

QTEST_MAIN(TestDigital)
#include "tst_digital.moc"
