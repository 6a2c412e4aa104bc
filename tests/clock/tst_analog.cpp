/*
 * Qt Test suite for the exercise-40 window TAnalog, an analog clock that runs live from the time
 * of day and, on Start or Neste, sweeps its hands five minutes a step to a time on the chosen
 * interval, which Les then writes and speaks. Tests replace the Program's clock with a lambda
 * reading a Clock struct, so each test sets and moves the time of day. The hands first show the
 * live time on Timer1's second tick, which is why openLive ticks twice. Sweeps are stepped by
 * calling Timer2Timer directly, and delta_T is overwritten after NyTidClick to fix the drawn
 * distance. Shown times come from the window's hour and min, which a sweep keeps from 0 to 12.
 */
#include "ClockTestSupport.h"

#include "clock/ClockFace.h"
#include "clock/FaceView.h"
#include "clock/TAnalog.h"
#include "platform/Rounding.h"
#include "shell/HelpWindows.h"
#include "shell/TMelding01.h"
#include "shell/Widgets.h"

#include <QLabel>
#include <QPaintEvent>
#include <QTest>

class TestAnalog : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void handsAppearOnTheSecondTick();
    void aTickRepaintsOnlyWhatMoved();
    void showingAgainStartsLive();
    void sweep_data();
    void sweep();
    void lastStep_data();
    void lastStep();
    void intervalChangedDuringASweep();
    void nesteDuringASweep();
    void startBeforeTheLiveClockTicked();
    void les_data();
    void les();
    void lesMissingMinuteFile();
    void lesOnlyReadsAClockStandingStill();
    void intervalPanel_data();
    void intervalPanel();
    void keyMap_data();
    void keyMap();
    void enterPressesTheFocusedButton();
};

namespace {

using Hands = kv::ClockFace::Hands;

// The time of day the program sees, moved by the tests.
struct Clock {
    // Changing this between calls to Timer1Timer moves the live clock.
    QTime time;
};

TAnalog *openAt(Program &p, Clock &clock)
{
    // The lambda holds the Clock by reference, so each test keeps its Clock alive as long as the
    // window may read the time; the date is fixed and only clock.time varies.
    p.env.now = [&clock] { return QDateTime(QDate(2026, 3, 2), clock.time); };
    auto *w = static_cast<TAnalog *>(p.main->exercise(40));
    w->open();
    return w;
}

// Opened with the hands on the live time (the live clock has ticked twice).
TAnalog *openLive(Program &p, Clock &clock)
{
    TAnalog *w = openAt(p, clock);
    w->Timer1Timer();
    w->Timer1Timer();
    return w;
}

// Steps the sweep under way to its end; returns the number of steps.
int finishSweep(TAnalog *w)
{
    // The 1000-step cap keeps a sweep that never stops from hanging the test.
    int steps = 0;
    while (w->Timer2->isActive() && steps < 1000) {
        w->Timer2Timer();
        ++steps;
    }
    return steps;
}

// From the live time, a sweep of `distance` minutes.
void sweepFrom(TAnalog *w, int distance)
{
    w->NyTidClick();
    // NyTidClick draws a distance at random; replacing it before the first tick makes the sweep
    // repeatable.
    w->delta_T = distance;
    finishSweep(w);
}

// While live, hour holds a 24-hour value such as 13; during a sweep it runs from 0 to 12. The
// modulo keeps the QTime valid in both cases.
QTime shown(const TAnalog *w) { return QTime(w->hour % 24, w->min); }

// Minutes on a twelve-hour dial.
int dialMinutes(int minutes) { return (minutes % 720 + 720) % 720; }
int dialMinutes(int hour, int minute) { return dialMinutes(hour * 60 + minute); }

// The hands the window's face should show, from a face of its own.
Hands handsAt(const TAnalog *w, int hour, int minute, int second, bool withSeconds)
{
    // The scale 768 / 600 = 1.28 matches the window only on a 768-high screen, such as the default
    // Program's.
    kv::ClockFace face(w->UrSkive->size(), kv::FaceStyle::analogClock(768 / 600.0));
    face.setTime(hour, minute, second, withSeconds);
    return face.hands();
}

} // namespace

void TestAnalog::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("p1");
    QTest::addColumn<QRect>("p3");
    QTest::addColumn<int>("p3Font");
    QTest::addColumn<QRect>("p2");
    // 1024 × 768: s = 1.28, P1 614 high and round(503.48) wide; its hundredths round to 6 and 5.
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(260, 52, 503, 614) << QRect(25, 6, 453, 42) << 15
                              << QRect(50, 92, 402, 402);
    // 800 × 600: s = 1, P1 480 high, 394 wide.
    QTest::newRow("800x600") << QSize(800, 600) << QRect(203, 35, 394, 480) << QRect(19, 5, 355, 33) << 12
                             << QRect(39, 72, 315, 315);
}

void TestAnalog::layout()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, p1);
    Program p(screen);
    Clock clock{QTime(9, 0)};
    TAnalog *w = openAt(p, clock);
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Klokka"));
    QCOMPARE(w->P1->geometry(), p1);
    QTEST(w->P3->geometry(), "p3");
    QTEST(w->P3->font().pointSize(), "p3Font");
    QVERIFY(w->P3->font().bold());
    QTEST(w->P2->geometry(), "p2");
    // The face fills P2 exactly, so its image is P2's size.
    QCOMPARE(w->UrSkive->geometry(), w->P2->rect());
    QCOMPARE(w->UrSkive->face().image().size(), w->P2->size());
    // A closed window keeps no face; the next opening draws it again.
    w->close();
    // Closing drops the face image; opening draws it again at P2's size.
    QVERIFY(w->UrSkive->face().image().isNull());
    w->open();
    QCOMPARE(w->UrSkive->face().image().size(), w->P2->size());

    const int pw = p1.width(), ph = p1.height();
    // At 1024x768, gap = round(5.03) = 5 and under = round(6.14) = 6; Les ends half a gap left of
    // the centre and NyTid starts a gap after it, so the pair straddles the middle.
    const int half = kv::round(pw * 0.005), gap = kv::round(pw * 0.01), under = kv::round(ph * 0.01);
    QCOMPARE(w->Les->pos(), QPoint(pw / 2 - w->Les->width() - half, ph - w->Les->height() - under));
    QCOMPARE(w->NyTid->pos(), QPoint(w->Les->x() + w->Les->width() + gap, w->Les->y()));

    // Lukk, Endre and Hjelp stack down the left edge, 2 pixels apart.
    QCOMPARE(w->Lukk->pos(), QPoint(4, 4));
    QCOMPARE(w->Endre->pos(), QPoint(4, w->Lukk->y() + w->Lukk->height() + 2));
    QCOMPARE(w->Hjelp->pos(), QPoint(4, w->Endre->y() + w->Endre->height() + 2));
    w->EndreClick();
    QCOMPARE(w->P_Endre->pos(), QPoint(4, 4));
}

// Until the live clock's second tick all hands stand at the centre, then the
// three show the time of day, the second hand moving with the seconds.
void TestAnalog::handsAppearOnTheSecondTick()
{
    Program p;
    Clock clock{QTime(13, 37, 20)};
    TAnalog *w = openAt(p, clock);
    QVERIFY(w->Timer1->isActive());
    QCOMPARE(w->Timer1->interval(), 200);
    QVERIFY(!w->Timer2->isActive());
    QVERIFY(!w->Les->isEnabled());
    QCOMPARE(w->NyTid->text(), QString("Start"));

    // The centre of the 402-pixel face.
    const QPoint centre(201, 201);
    const Hands none{centre, centre, centre};
    QCOMPARE(w->UrSkive->face().hands(), none);
    w->Timer1Timer();
    QCOMPARE(w->UrSkive->face().hands(), none);
    w->Timer1Timer();
    // Face 402 pixels wide: hands 104.52, 136.68 and 144.72 pixels long.
    QCOMPARE(w->UrSkive->face().hands(), (Hands{{279, 132}, {110, 303}, {326, 273}}));
    QCOMPARE(shown(w), QTime(13, 37));
    QCOMPARE(w->sec, 20);

    // One second later only the second hand moves, to 126 degrees.
    clock.time = QTime(13, 37, 21);
    w->Timer1Timer();
    QCOMPARE(w->UrSkive->face().hands(), (Hands{{279, 132}, {110, 303}, {318, 286}}));
}

void TestAnalog::aTickRepaintsOnlyWhatMoved()
{
    Program p;
    Clock clock{QTime(13, 37, 20)};
    TAnalog *w = openLive(p, clock);
    QCoreApplication::processEvents(); // the first, whole painting
    // The bounding box of the second hand, from the centre to its tip.
    const QRect secondBefore = QRect(QPoint(201, 201), w->UrSkive->face().hands().second).normalized();

    PaintRecorder recorder(w->UrSkive);
    clock.time = QTime(13, 37, 21);
    w->Timer1Timer();
    QCoreApplication::processEvents();
    const QRect secondAfter = QRect(QPoint(201, 201), w->UrSkive->face().hands().second).normalized();
    const QRect painted = recorder.painted.boundingRect();
    QVERIFY(painted.contains(secondBefore));
    QVERIFY(painted.contains(secondAfter));
    // The two second-hand boxes, widened by 2 pixels for the line width, must hold all that was
    // painted.
    const QRect hands = (secondBefore | secondAfter).adjusted(-2, -2, 2, 2);
    QVERIFY2(hands.contains(painted), qPrintable(QString("painted %1,%2 %3x%4")
                                                     .arg(painted.x()).arg(painted.y())
                                                     .arg(painted.width()).arg(painted.height())));

    // A tick within the same second changes nothing and paints nothing.
    recorder.painted = QRegion();
    // Same second, so no hand moved and no repaint may be asked for.
    w->Timer1Timer();
    QCoreApplication::processEvents();
    QVERIFY(recorder.painted.isEmpty());
}

void TestAnalog::showingAgainStartsLive()
{
    // The settings text sets the interval to 15.
    Program p(QSize(1024, 768), "Klokke_Interval = 15\r\n");
    Clock clock{QTime(10, 5)};
    TAnalog *w = openLive(p, clock);
    sweepFrom(w, 15);
    w->LesClick();
    const QString phrase = w->P3->text();
    QVERIFY(phrase.startsWith("KLOKKA ER "));

    w->close();
    // Closing stops the live clock and any pending reading.
    QVERIFY(!w->Timer1->isActive());
    QVERIFY(!w->T_LesTiden->isActive());
    clock.time = QTime(16, 45, 10);
    w->open();
    // Reopening goes back to the live state: Les disabled, the button reading Start.
    QVERIFY(!w->Les->isEnabled());
    QCOMPARE(w->NyTid->text(), QString("Start"));
    QCOMPARE(w->P3->text(), phrase); // the phrase stays until the next Start
    QVERIFY(w->Timer1->isActive());
    const QPoint centre(201, 201);
    QCOMPARE(w->UrSkive->face().hands(), (Hands{centre, centre, centre}));
    w->Timer1Timer();
    w->Timer1Timer();
    // After two ticks the hands show the new time of day, with the second hand.
    QCOMPARE(w->UrSkive->face().hands(), handsAt(w, 16, 45, 10, true));
}

void TestAnalog::sweep_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QTime>("live");
    QTest::newRow("5 from 13:37") << 5 << QTime(13, 37, 20);
    QTest::newRow("15 from 8:02") << 15 << QTime(8, 2, 59);
    QTest::newRow("30 from 12:50") << 30 << QTime(12, 50);
    // 23:59 starts at 719 on the dial; 0:00 at 0, where a sweep must not go negative.
    QTest::newRow("60 from 23:59") << 60 << QTime(23, 59, 30);
    QTest::newRow("60 from 0:00") << 60 << QTime(0, 0);
}

// Start stops the live clock and sweeps five minutes a step, at least one
// interval far, to a time on the interval; hours past 12 count on from 1.
void TestAnalog::sweep()
{
    QFETCH(int, interval);
    QFETCH(QTime, live);
    Program p;
    p.main->Klokke_Interval = interval;
    Clock clock{live};
    TAnalog *w = openLive(p, clock);
    // PageDown acts as Start.
    QTest::keyClick(w, Qt::Key_PageDown);
    QVERIFY(!w->Timer1->isActive());
    QVERIFY(w->Timer2->isActive());
    QCOMPARE(w->Timer2->interval(), 10);
    QVERIFY(w->Les->isEnabled());
    QCOMPARE(w->NyTid->text(), QString("Neste"));

    const int distance = w->delta_T;
    // The distance is whole intervals, at least one and at most 420 minutes.
    QVERIFY(distance >= interval && distance <= 420);
    QCOMPARE(distance % interval, 0);
    const int start = dialMinutes(live.hour(), live.minute());
    int at = start;
    int steps = 0;
    while (w->Timer2->isActive() && steps < 100) {
        w->Timer2Timer();
        ++steps;
        // Sweep hours stay on a 0 to 12 dial, and the hands show no second hand.
        QVERIFY(w->hour >= 0 && w->hour <= 12);
        QCOMPARE(w->sec, 0);
        QCOMPARE(w->UrSkive->face().hands(), handsAt(w, w->hour, w->min, 0, false));
        const int now = dialMinutes(w->hour, w->min);
        // Only the last step is left out, because it rounds to the interval instead of moving 5.
        if (w->Timer2->isActive())
            QCOMPARE(dialMinutes(now - at), 5);
        at = now;
    }
    // Each tick takes 5 minutes off delta_T, so a distance of d takes d / 5 ticks.
    QCOMPARE(steps, distance / 5);
    QCOMPARE(w->delta_T, 0);
    QCOMPARE(w->min % interval, 0);
    const int moved = dialMinutes(at - start);
    // The rounding of the last step keeps the end within half an interval of the distance drawn.
    QVERIFY2(qAbs(moved - distance) <= interval / 2, qPrintable(QString("moved %1 of %2").arg(moved).arg(distance)));
    QVERIFY(!w->Timer1->isActive());
}

void TestAnalog::lastStep_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QTime>("live");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QTime>("end");
    // 3:40 + 5 gives minute 45, halfway between 30 and 60, and goes on to 4:00; at interval 60,
    // 3:25 + 5 gives minute 30 and falls back to 3:00.
    QTest::newRow("30: a sum of 45 goes on to the hour") << 30 << QTime(3, 40) << 5 << QTime(4, 0);
    QTest::newRow("60: a sum of 30 stays in the hour") << 60 << QTime(3, 25) << 5 << QTime(3, 0);
    QTest::newRow("12:55 goes on to 1:00") << 5 << QTime(12, 55) << 5 << QTime(1, 0);
    QTest::newRow("15: two steps") << 15 << QTime(12, 20) << 10 << QTime(12, 30);
    // A live 17:05 sweeps on the dial as 5:05, ending at 5:15.
    QTest::newRow("a live 17 becomes 5") << 15 << QTime(17, 5, 40) << 10 << QTime(5, 15);
    QTest::newRow("0:05 keeps hour 0") << 5 << QTime(0, 5) << 5 << QTime(0, 10);
}

void TestAnalog::lastStep()
{
    QFETCH(int, interval);
    QFETCH(QTime, live);
    QFETCH(int, distance);
    Program p;
    p.main->Klokke_Interval = interval;
    Clock clock{live};
    TAnalog *w = openLive(p, clock);
    sweepFrom(w, distance);
    QTEST(shown(w), "end");
    QVERIFY(!w->Timer2->isActive());
}

// The interval in force at the last step rounds it.
void TestAnalog::intervalChangedDuringASweep()
{
    Program p;
    Clock clock{QTime(3, 40)};
    TAnalog *w = openLive(p, clock);
    w->NyTidClick();
    w->delta_T = 10;
    w->Timer2Timer();
    QCOMPARE(shown(w), QTime(3, 45));
    w->EndreClick();
    // Item 2 of the interval panel sets 30; the click stores it in the main window at once.
    QTest::mouseClick(w->Interval->item(2), Qt::LeftButton);
    QCOMPARE(p.main->Klokke_Interval, 30);
    w->LukkEndreClick();
    // The remaining 5 minutes give 3:50, and at interval 30 the nearest multiple is 4:00, so the
    // sweep ends.
    w->Timer2Timer();
    QCOMPARE(shown(w), QTime(4, 0));
    QVERIFY(!w->Timer2->isActive());
}

// Neste while the hands move gives a new distance from where they are.
void TestAnalog::nesteDuringASweep()
{
    Program p;
    Clock clock{QTime(3, 40)};
    TAnalog *w = openLive(p, clock);
    w->NyTidClick();
    // With 100 minutes and three ticks, the hands stand at 3:55, still moving.
    w->delta_T = 100;
    for (int i = 0; i < 3; ++i)
        w->Timer2Timer();
    QCOMPARE(shown(w), QTime(3, 55));
    w->LesClick(); // beeps: the hands are still moving
    QCOMPARE(p.sound.beeps, 1);
    w->NyTidClick();
    QCOMPARE(w->P3->text(), QString("HVA ER KLOKKA ?"));
    QCOMPARE(w->NyTid->text(), QString("Neste"));
    QVERIFY(w->Timer2->isActive());
    // The new distance is drawn from where the hands stand, and the hands are not moved by the
    // click itself.
    QVERIFY(w->delta_T >= 5 && w->delta_T <= 395);
    const int distance = w->delta_T;
    QCOMPARE(shown(w), QTime(3, 55));
    w->Timer2Timer();
    QCOMPARE(shown(w), QTime(4, 0));
    // The next tick again takes 5 minutes off the new distance.
    QCOMPARE(w->delta_T, std::max(distance - 5, 0));
}

// Before the live clock's second tick the hands have not shown the live time:
// the sweep's first tick only marks the start, and it sweeps from the old time.
void TestAnalog::startBeforeTheLiveClockTicked()
{
    Program p;
    Clock clock{QTime(9, 12)};
    TAnalog *w = openAt(p, clock);
    // The hours and minutes shown before the live clock's second tick are set by hand.
    w->hour = 2;
    w->min = 50;
    w->NyTidClick();
    w->delta_T = 10;
    // This tick only marks the start, setting Timer1's Tag to 1; the two after it cover the 10
    // minutes.
    w->Timer2Timer();
    QCOMPARE(shown(w), QTime(2, 50));
    QCOMPARE(w->Timer1->Tag, 1);
    w->Timer2Timer();
    QCOMPARE(shown(w), QTime(2, 55));
    w->Timer2Timer();
    QCOMPARE(shown(w), QTime(3, 0));
    QVERIFY(!w->Timer2->isActive());
}

void TestAnalog::les_data()
{
    QTest::addColumn<QTime>("live");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("minuteFile");
    QTest::addColumn<QString>("hourFile");
    // Minute 20 is named with the coming hour, and after 12 comes 1.
    QTest::newRow("12:20") << QTime(12, 15) << "KLOKKA ER TI PÅ HALV ETT" << "Min20.wav" << "Time01.wav";
    // Hour 0 is spoken as twelve.
    QTest::newRow("0:10") << QTime(0, 5) << "KLOKKA ER TI OVER TOLV" << "Min10.wav" << "Time12.wav";
    // A live 14:55 plus 5 minutes reads on the dial as 3:00.
    QTest::newRow("3:00 from a live 14:55") << QTime(14, 55) << "KLOKKA ER TRE" << "Min00.wav" << "Time03.wav";
    QTest::newRow("3:15 names this hour") << QTime(3, 10) << "KLOKKA ER KVART OVER TRE" << "Min15.wav"
                                          << "Time03.wav";
    QTest::newRow("3:25 names the next") << QTime(3, 20) << "KLOKKA ER FEM PÅ HALV FIRE" << "Min25.wav"
                                         << "Time04.wav";
}

// Les writes the phrase at once; 100 ms later the minute recording plays to
// its end, then the hour recording starts.
void TestAnalog::les()
{
    QFETCH(QTime, live);
    QFETCH(QString, minuteFile);
    QFETCH(QString, hourFile);
    Program p;
    // Content starting with "RIFF" is enough for the sound recorder to take the file.
    p.write("LydFiler/" + minuteFile, "RIFF");
    p.write("LydFiler/" + hourFile, "RIFF");
    Clock clock{live};
    TAnalog *w = openLive(p, clock);
    sweepFrom(w, 5);
    w->Lukk->setFocus();
    // F2 acts as Les, and focus moves to NyTid even from Lukk.
    QTest::keyClick(w, Qt::Key_F2);
    QTEST(w->P3->text(), "phrase");
    QCOMPARE(w->focusWidget(), w->NyTid);
    QVERIFY(w->T_LesTiden->isActive());
    QCOMPARE(w->T_LesTiden->interval(), 100);
    QVERIFY(p.sound.played.isEmpty());

    w->T_LesTidenTimer();
    QVERIFY(!w->T_LesTiden->isActive());
    QCOMPARE(p.sound.names(), (QStringList{minuteFile, hourFile}));
    QCOMPARE(p.sound.played[0].path, p.path("LydFiler/" + minuteFile));
    // The minute recording is played to its end before the hour's starts; the hour's does not
    // wait.
    QVERIFY(p.sound.played[0].wait);
    QVERIFY(!p.sound.played[1].wait);
    QVERIFY(p.messages.infos.isEmpty());
    QCOMPARE(p.sound.beeps, 0);
}

void TestAnalog::lesMissingMinuteFile()
{
    Program p;
    p.write("LydFiler/Time04.wav", "RIFF");
    Clock clock{QTime(3, 35)};
    TAnalog *w = openLive(p, clock);
    sweepFrom(w, 5);
    w->LesClick();
    w->T_LesTidenTimer();
    // A missing minute file gives an information message with its full path, and the hour
    // recording still plays.
    QCOMPARE(p.messages.infos, QStringList{"Finner ikke filen : " + p.path("LydFiler/Min40.wav")});
    QCOMPARE(p.sound.names(), QStringList{"Time04.wav"});
}

// Les beeps while the live clock runs and while the hands move: only a time
// that stands still is written and spoken.
void TestAnalog::lesOnlyReadsAClockStandingStill()
{
    Program p;
    Clock clock{QTime(13, 37, 20)};
    TAnalog *w = openLive(p, clock);
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(p.sound.beeps, 1);
    QCOMPARE(w->P3->text(), QString("HVA ER KLOKKA ?"));
    QVERIFY(!w->T_LesTiden->isActive());

    w->NyTidClick();
    w->delta_T = 20;
    // The hands stand on 13:42 at this point.
    w->Timer2Timer(); // 13:42 on the way, read as 1:42 it has no words
    QTest::mouseClick(w->Les, Qt::LeftButton);
    QCOMPARE(p.sound.beeps, 2);
    QCOMPARE(w->P3->text(), QString("HVA ER KLOKKA ?"));
    QVERIFY(!w->T_LesTiden->isActive());

    finishSweep(w);
    QTest::mouseClick(w->Les, Qt::LeftButton);
    QCOMPARE(p.sound.beeps, 2);
    QCOMPARE(w->P3->text(), QString("KLOKKA ER FEM PÅ TO")); // from 1:37, 20 minutes on the interval
    QVERIFY(w->T_LesTiden->isActive());
}

void TestAnalog::intervalPanel_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("item");
    QTest::newRow("5") << 5 << 5 << 0;
    QTest::newRow("15") << 15 << 15 << 1;
    QTest::newRow("30") << 30 << 30 << 2;
    QTest::newRow("60") << 60 << 60 << 3;
    // A stored 0 or a value that is not an item becomes 5, item 0, when the window opens.
    QTest::newRow("0 would divide by 0") << 0 << 5 << 0;
    QTest::newRow("20 is no item") << 20 << 5 << 0;
}

// The window makes any stored interval a real one when it opens; a click in
// the panel stores the new interval at once.
void TestAnalog::intervalPanel()
{
    QFETCH(int, stored);
    QFETCH(int, inUse);
    Program p;
    p.main->Klokke_Interval = stored;
    Clock clock{QTime(9, 0)};
    TAnalog *w = openLive(p, clock);
    QCOMPARE(p.main->Klokke_Interval, inUse);
    w->EndreClick();
    QVERIFY(w->P_Endre->isVisible());
    QTEST(w->Interval->itemIndex(), "item");
    QCOMPARE(w->Interval->title(), QString("Intervall"));

    const int values[] = {5, 15, 30, 60};
    // The order visits every item, each time from a different one, and the panel stays open after
    // each click.
    for (int i : {3, 0, 2, 1}) {
        QTest::mouseClick(w->Interval->item(i), Qt::LeftButton);
        QCOMPARE(p.main->Klokke_Interval, values[i]);
        QVERIFY(w->P_Endre->isVisible());
    }
    QTest::mouseClick(w->LukkEndre, Qt::LeftButton);
    QVERIFY(!w->P_Endre->isVisible());
    QCOMPARE(w->focusWidget(), w->NyTid);
    // Closing the panel leaves the live clock running.
    QVERIFY(w->Timer1->isActive()); // closing the panel leaves the clock as it was
}

void TestAnalog::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("sweeps");
    QTest::addColumn<int>("opens"); // the window shown instead, -1 when closed, 0 for this one
    QTest::addColumn<bool>("melding");
    QTest::addColumn<int>("beeps");
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;
    // PageDown, keypad 3 and both Enter keys start a sweep; plain 3 does not.
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << true << 0 << false << 0;
    QTest::newRow("keypad 3") << int(Qt::Key_3) << keypad << true << 0 << false << 0;
    QTest::newRow("3") << int(Qt::Key_3) << 0 << false << 0 << false << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true << 0 << false << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << true << 0 << false << 0;
    QTest::newRow("F2 on the live clock") << int(Qt::Key_F2) << 0 << false << 0 << false << 1;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false << -1 << false << 0;
    // Ctrl+Fn shows exercise 39 + n; Ctrl+F1 names this window's own exercise 40 and only beeps.
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << false << 0 << false << 1;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << false << 41 << false << 0;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << false << 42 << false << 0;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << false << 43 << false << 0;
    for (int f : {6, 7, 8, 11})
        QTest::addRow("Ctrl+F%d", f) << int(Qt::Key_F1) + f - 1 << ctrl << false << 0 << true << 0;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << false << 0 << true << 0;
    QTest::newRow("Ctrl+4") << int(Qt::Key_4) << ctrl << false << 0 << true << 0;
    // Ctrl+5, Ctrl+F5, Ctrl+PageDown and Ctrl+Enter do nothing at all.
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << ctrl << false << 0 << false << 0;
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << ctrl << false << 0 << false << 0;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << false << 0 << false << 0;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << false << 0 << false << 0;
}

void TestAnalog::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Program p;
    Clock clock{QTime(9, 0)};
    TAnalog *w = openLive(p, clock);
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(w->Timer2->isActive(), "sweeps");
    QCOMPARE(w->isVisible(), opens == 0);
    if (opens > 0)
        QVERIFY(p.main->exercise(opens)->isVisible());
    if (opens != 0)
        QVERIFY(!w->Timer1->isActive());
    QTEST(p.melding->isVisible(), "melding");
    QTEST(p.sound.beeps, "beeps");
}

// NyTid is the default button, but a button with the focus takes Enter itself;
// F1 opens the clock help at its first page.
void TestAnalog::enterPressesTheFocusedButton()
{
    Program p;
    Clock clock{QTime(9, 0)};
    TAnalog *w = openLive(p, clock);
    HelpWindow *help = p.main->helpWindow(3);
    // A help page set beforehand shows that F1 starts the clock help at page 1 again.
    help->Side = 3;
    QTest::keyClick(w, Qt::Key_F1);
    QVERIFY(help->isVisible());
    QCOMPARE(help->Side, 1);
    help->close();
    w->Endre->setFocus();
    // With Endre focused, Return opens the panel instead of starting a sweep, so the live clock
    // keeps running.
    QTest::keyClick(w, Qt::Key_Return);
    QVERIFY(w->P_Endre->isVisible());
    QVERIFY(w->Timer1->isActive());
}

QTEST_MAIN(TestAnalog)
#include "tst_analog.moc"
