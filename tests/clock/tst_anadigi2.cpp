/*
 * Qt Test suite for the exercise-43 window TFAnaDigi2, which pairs a digital time display with an
 * analog clock the user sets by buttons. Each test builds a Program, which takes an optional
 * screen size and settings text and records sounds, beeps and messages. It opens the window
 * through `open` and drives it by calling its slots and timer handlers directly or by sending keys
 * and clicks. PrevTime0 holds the digital time and PrevTime1 the clock's time, both as day
 * fractions converted with the kv helpers. Hands are checked against a ClockFace built separately
 * in `handsAt`, and sweeps are finished synchronously by `finishSweep` instead of through the
 * event loop.
 */
#include "ClockTestSupport.h"

#include "clock/ClockFace.h"
#include "clock/DayTime.h"
#include "clock/DigitalDisplay.h"
#include "clock/FaceView.h"
#include "clock/TFAnaDigi2.h"
#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/HelpWindows.h"
#include "shell/TMelding01.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QGroupBox>
#include <QTest>

class TestAnaDigi2 : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void clockStandsAtQuarterPastTwelve();
    void settingButtons_data();
    void settingButtons();
    void sweepToTheNearestInterval();
    void nesteAlwaysMovesTheTime();
    void check_data();
    void check();
    void rightCheckSpeaksTheTimeChecked();
    void readings();
    void closingStopsEveryTimer();
    void keyMap_data();
    void keyMap();
};

namespace {

TFAnaDigi2 *open(Program &p)
{
    // The static_cast assumes the main window's exercise 43 is this window; `open()` then lays it
    // out and starts it, so every test gets a freshly started window.
    auto *w = static_cast<TFAnaDigi2 *>(p.main->exercise(43));
    w->open();
    return w;
}

void finishSweep(TFAnaDigi2 *w)
{
    // Calls the tick handler directly until the timer stops itself; the 1000-call cap keeps a
    // sweep that never ends from hanging the test, which then fails on later checks instead.
    for (int i = 0; w->Timer0->isActive() && i < 1000; ++i)
        w->Timer0Timer();
}

QString hhmm(double time)
{
    const kv::ClockTime t = kv::clockTime(time);
    // Two-digit fields make midnight read "00:15", the form the settingButtons rows expect.
    return QString::asprintf("%02d:%02d", t.hour, t.minute);
}

// The hands the window's clock should show at a time.
kv::ClockFace::Hands handsAt(const TFAnaDigi2 *w, int hour, int minute)
{
    // The scale 768 / 600 = 1.28 is the one the 1024x768 layout row uses, so these hands match the
    // window only on a screen of that height, such as the default Program's.
    kv::ClockFace face(w->T1->size(), kv::FaceStyle::settingClock(768 / 600.0));
    face.setTime(hour, minute);
    return face.hands();
}

} // namespace

void TestAnaDigi2::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("p1");
    QTest::addColumn<QRect>("p2");
    QTest::addColumn<QRect>("pt1");
    QTest::addColumn<QRect>("t1");
    QTest::addColumn<QRect>("velg");
    // Lefts step by button width plus g: at 1024x768, 15, 15 + 55 + 15 = 85, 155, 225; at
    // 1920x1080 the step is 78 + 21 = 99.
    QTest::addColumn<QList<int>>("buttonLefts");
    QTest::addColumn<QRect>("button"); // the first setting button
    QTest::addColumn<QPoint>("sign");
    QTest::addColumn<QList<int>>("fonts"); // display in a task, setting buttons, group box
    // s = 1.28: P1 614 high, round(503.48) wide; g = round(14.75) = 15.
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(260, 52, 503, 614) << QRect(75, 12, 352, 111)
                              << QRect(128, 135, 246, 246) << QRect(6, 6, 234, 234) << QRect(104, 390, 295, 61)
                              << QList<int>{15, 85, 155, 225} << QRect(15, 19, 55, 37) << QPoint(235, 457)
                              << QList<int>{41, 20, 10};
    // s = 1.8: P1 864 high, 708 wide; g = round(20.75) = 21, buttons round(77.5) = 78 wide.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(606, 83, 708, 864) << QRect(106, 17, 496, 156)
                               << QRect(181, 190, 346, 346) << QRect(8, 8, 329, 329) << QRect(146, 549, 415, 86)
                               << QList<int>{21, 120, 219, 318} << QRect(21, 27, 78, 52) << QPoint(338, 644)
                               << QList<int>{58, 29, 14};
}

void TestAnaDigi2::layout()
{
    QFETCH(QSize, screen);
    QFETCH(QList<int>, buttonLefts);
    QFETCH(QList<int>, fonts);
    Program p(screen);
    TFAnaDigi2 *w = open(p);
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Analog og digital klokke 2"));
    QTEST(w->P1->geometry(), "p1");
    QTEST(w->P2->geometry(), "p2");
    QTEST(w->PT1->geometry(), "pt1");
    QTEST(w->T1->geometry(), "t1");
    // The face image is exactly the view's size, so it is drawn without scaling.
    QCOMPARE(w->T1->face().image().size(), w->T1->size());
    QTEST(w->VelgKlokke->geometry(), "velg");
    QCOMPARE(w->VelgKlokke->title(), QString("Still klokka"));
    QTEST(w->MinusTime->geometry(), "button");
    const QPushButton *buttons[] = {w->MinusTime, w->MinusStep, w->PlusStep, w->PlusTime};
    const char *captions[] = {"- -", "-", "+", "+ +"};
    const char *hints[] = {"- 1 time", "- 5 min", "+ 5  min", "+ 1 time"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(buttons[i]->x(), buttonLefts[i]);
        QCOMPARE(buttons[i]->size(), w->MinusTime->size());
        QCOMPARE(buttons[i]->text(), QString(captions[i]));
        QCOMPARE(buttons[i]->toolTip(), QString(hints[i]));
        QCOMPARE(buttons[i]->font().pointSize(), fonts[1]);
    }
    QTEST(w->JA->pos(), "sign");
    // JA and NEI share one spot; the check test shows that only one of them is visible at a time.
    QCOMPARE(w->NEI->pos(), w->JA->pos());
    QCOMPARE(w->P2->font().pointSize(), fonts[0]);
    QCOMPARE(w->VelgKlokke->font().pointSize(), fonts[2]);

    // Sjekk in the middle of the bottom, Les and Neste a hundredth of the panel's height beside it.
    const int ph = w->P1->height(), gap = kv::round(ph * 0.01);
    QCOMPARE(w->SjekkTid->text(), QString("Sjekk"));
    // The y uses NyTid's height because the three buttons share one row; Les and NyTid are then
    // checked against Sjekk's y.
    QCOMPARE(w->SjekkTid->pos(), QPoint((w->P1->width() - w->SjekkTid->width()) / 2,
                                        ph - w->NyTid->height() - kv::round(ph * 0.02)));
    QCOMPARE(w->Les->pos(), QPoint(w->SjekkTid->x() - w->Les->width() - gap, w->SjekkTid->y()));
    QCOMPARE(w->NyTid->pos(), QPoint(w->SjekkTid->x() + w->SjekkTid->width() + gap, w->SjekkTid->y()));
    QVERIFY(bottom(w->JA) < w->SjekkTid->y());
}

// Every showing puts the clock at 12:15, whatever it showed before, and the
// first digital time comes at once.
void TestAnaDigi2::clockStandsAtQuarterPastTwelve()
{
    Program p;
    TFAnaDigi2 *w = open(p);
    QCOMPARE(hhmm(w->PrevTime1), QString("12:15"));
    QCOMPARE(w->T1->face().hands(), handsAt(w, 12, 15));
    QCOMPARE(w->NyTid->text(), QString("Neste"));
    // A running 20 ms Timer0 is the sweep of the first digital time, and P2 holds a single space
    // until its first tick.
    QVERIFY(w->Timer0->isActive());
    QCOMPARE(w->Timer0->interval(), 20);
    QCOMPARE(w->P2->text(), QString(" "));
    QCOMPARE(w->focusWidget(), w->NyTid);

    w->PlusTimeClick();
    w->PlusStepClick();
    // From 12:15, + 1 hour and + 5 minutes give 13:20, proving the clock moved before the
    // reopening resets it.
    QCOMPARE(hhmm(w->PrevTime1), QString("13:20"));
    w->close();
    w->open();
    QCOMPARE(hhmm(w->PrevTime1), QString("12:15"));
    QCOMPARE(w->T1->face().hands(), handsAt(w, 12, 15));
}

void TestAnaDigi2::settingButtons_data()
{
    // Ctrl+1 to Ctrl+4 act as the four setting buttons in order: - -, -, +, + +.
    QTest::addColumn<QList<int>>("keys"); // Ctrl+1 ... Ctrl+4
    QTest::addColumn<QString>("shown");
    QTest::newRow("- -") << QList<int>{1} << "11:15";
    QTest::newRow("-") << QList<int>{2} << "12:10";
    QTest::newRow("+") << QList<int>{3} << "12:20";
    QTest::newRow("+ +") << QList<int>{4} << "13:15";
    // From 12:15, twelve hours back reach 00:15 and a thirteenth reaches 23:15, so the clock
    // counts round a full day.
    QTest::newRow("- - twelve times: 0:15") << QList<int>(12, 1) << "00:15";
    QTest::newRow("- - thirteen times: 23:15") << QList<int>(13, 1) << "23:15";
    QTest::newRow("- four times, past 12:00") << QList<int>{2, 2, 2, 2} << "11:55";
    QTest::newRow("+ + twelve times: 0:15") << QList<int>(12, 4) << "00:15";
}

void TestAnaDigi2::settingButtons()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    Program p;
    TFAnaDigi2 *w = open(p);
    for (int key : keys)
        QTest::keyClick(w, Qt::Key(Qt::Key_0 + key), Qt::ControlModifier);
    QCOMPARE(hhmm(w->PrevTime1), shown);
    const QTime t = QTime::fromString(shown, "hh:mm");
    QCOMPARE(w->T1->face().hands(), handsAt(w, t.hour(), t.minute()));
    // These Ctrl+digit keys are handled here and raise no melding.
    QVERIFY(!p.melding->isVisible());
}

// The digital time counts five minutes a step; the last step, once an interval
// or less remains, lands on the nearest multiple of the interval.
void TestAnaDigi2::sweepToTheNearestInterval()
{
    Program p(QSize(1024, 768), "Klokke_Interval = 15\r\n");
    TFAnaDigi2 *w = open(p);
    // The opening sweep is finished first so that the sweep started below is the only one running.
    finishSweep(w);
    w->PrevTime0 = kv::dayFraction(10, 0);
    w->NyTidClick();
    // Overwriting the drawn distance makes the sweep repeatable: 10:00 steps to 10:25, leaving 12
    // minutes, no more than 15, so the last step lands on the multiple of 15 nearest 10:37, which
    // is 10:30.
    w->delta_T0 = 37;
    QStringList shown;
    while (w->Timer0->isActive()) {
        w->Timer0Timer();
        shown.append(w->P2->text());
    }
    QCOMPARE(shown, (QStringList{"10:05", "10:10", "10:15", "10:20", "10:25", "10:30"}));
}

// The digital time always changes with Neste, even where the distance drawn
// is 0 or rounds back (up to half an hour at interval 60).
void TestAnaDigi2::nesteAlwaysMovesTheTime()
{
    Program p;
    TFAnaDigi2 *w = open(p);
    finishSweep(w);
    for (int i = 0; i < 200; ++i) {
        // Cycles through every interval the window offers, changing it between rounds.
        p.main->Klokke_Interval = QList<int>{60, 30, 15, 5}[i % 4];
        const QString before = hhmm(w->PrevTime0);
        w->NyTidClick();
        QVERIFY(w->delta_T0 >= 0 && w->delta_T0 < 360);
        finishSweep(w);
        QVERIFY2(hhmm(w->PrevTime0) != before, qPrintable(before));
        // Whatever the distance drawn, the sweep ends on a multiple of the interval in force.
        QCOMPARE(kv::dayMinutes(w->PrevTime0) % p.main->Klokke_Interval, 0);
    }
}

void TestAnaDigi2::check_data()
{
    QTest::addColumn<QTime>("digital");
    QTest::addColumn<QTime>("clock");
    QTest::addColumn<bool>("right");
    // A check compares on a twelve-hour dial, so 15:20 matches 3:20 and 00:00 matches 12:00.
    QTest::newRow("15:20 and 3:20") << QTime(15, 20) << QTime(3, 20) << true;
    QTest::newRow("00:00 and 12:00") << QTime(0, 0) << QTime(12, 0) << true;
    QTest::newRow("12:15 and 12:15") << QTime(12, 15) << QTime(12, 15) << true;
    QTest::newRow("15:20 and 3:25") << QTime(15, 20) << QTime(3, 25) << false;
    QTest::newRow("15:20 and 4:20") << QTime(15, 20) << QTime(4, 20) << false;
}

// Sjekk shows "yes" and speaks the time when the clock shows the digital time
// on its dial; otherwise "no", silently. The focus goes to Neste.
void TestAnaDigi2::check()
{
    QFETCH(QTime, digital);
    QFETCH(QTime, clock);
    QFETCH(bool, right);
    Program p;
    TFAnaDigi2 *w = open(p);
    finishSweep(w);
    w->PrevTime0 = kv::dayFraction(digital.hour(), digital.minute());
    w->PrevTime1 = kv::dayFraction(clock.hour(), clock.minute());
    // Focus starts on Les so the check can be seen to move it to NyTid.
    w->Les->setFocus();
    // Ctrl+F11 does what Sjekk does.
    QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
    QCOMPARE(w->JA->isVisible(), right);
    QCOMPARE(w->NEI->isVisible(), !right);
    // T_LesTid runs only after a right check, to speak the time; a wrong check starts it not and
    // beeps not.
    QCOMPARE(w->T_LesTid->isActive(), right);
    QCOMPARE(w->focusWidget(), w->NyTid);
    QCOMPARE(p.sound.beeps, 0);
    // Neste clears the answer sign before the next time.
    w->NyTidClick();
    QVERIFY(!w->JA->isVisible() && !w->NEI->isVisible());
}

// A right check speaks the time checked, not a time read aloud before it.
void TestAnaDigi2::rightCheckSpeaksTheTimeChecked()
{
    Program p;
    writeClockSounds(p);
    TFAnaDigi2 *w = open(p);
    finishSweep(w);
    w->PrevTime0 = kv::dayFraction(10, 0);
    w->LesClick();
    w->T_LesTidTimer();
    // Les at 10:00 plays the minute recording, then the hour's.
    QCOMPARE(p.sound.names(), (QStringList{"Min00.wav", "Time10.wav"}));
    p.sound.clear();

    w->PrevTime0 = kv::dayFraction(15, 20);
    w->PrevTime1 = kv::dayFraction(3, 20);
    QTest::mouseClick(w->SjekkTid, Qt::LeftButton);
    QVERIFY(w->JA->isVisible());
    QCOMPARE(w->T_LesTid->interval(), 10);
    w->T_LesTidTimer();
    // The check speaks 15:20 as 3:20 on the dial; minute 20 is named with the coming hour, so the
    // hour file is Time04.
    QCOMPARE(p.sound.names(), (QStringList{"Min20.wav", "Time04.wav"}));
}

// Les and a click on the display speak the digital time; a click on the clock
// the time it shows.
void TestAnaDigi2::readings()
{
    Program p;
    writeClockSounds(p);
    TFAnaDigi2 *w = open(p);
    finishSweep(w);
    w->PrevTime0 = kv::dayFraction(23, 45);
    // A click on P2 reads the digital time 23:45, minute 45 going with hour 12; a click on T1
    // reads the clock, still at its opening 12:15.
    QTest::mouseClick(w->P2, Qt::LeftButton);
    w->T_LesTidTimer();
    QTest::mouseClick(w->T1, Qt::LeftButton);
    w->T_LesTidTimer();
    QCOMPARE(p.sound.names(), (QStringList{"Min45.wav", "Time12.wav", "Min15.wav", "Time12.wav"}));
}

void TestAnaDigi2::closingStopsEveryTimer()
{
    Program p;
    TFAnaDigi2 *w = open(p);
    w->LesClick();
    // One tick moves the digital time so the reopening can be seen to keep it.
    w->Timer0Timer();
    const double reached = w->PrevTime0;
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->Timer0->isActive() && !w->T_LesTid->isActive());
    // Reopening resets the clock to 12:15 but not PrevTime0.
    w->open();
    QCOMPARE(w->PrevTime0, reached); // the digital time carries over
}

void TestAnaDigi2::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("opens"); // the window shown instead, -1 when closed, 0 for this one
    QTest::addColumn<bool>("melding");
    QTest::addColumn<int>("beeps");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << -1 << false << 0;
    // Ctrl+Fn shows exercise 39 + n; Ctrl+F4 names this window's own exercise 43 and only beeps.
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << 40 << false << 0;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << 42 << false << 0;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << 0 << false << 1;
    QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << ctrl << 0 << true << 0;
    QTest::newRow("Ctrl+F8") << int(Qt::Key_F8) << ctrl << 0 << true << 0;
    // With the keypad modifier Ctrl+1 is not a setting key, so nothing happens.
    QTest::newRow("Ctrl+keypad 1") << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::KeypadModifier) << 0 << false
                                   << 0;
}

void TestAnaDigi2::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Program p;
    TFAnaDigi2 *w = open(p);
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->isVisible(), opens == 0);
    if (opens > 0)
        QVERIFY(p.main->exercise(opens)->isVisible());
    QTEST(p.melding->isVisible(), "melding");
    QTEST(p.sound.beeps, "beeps");
    if (opens == 0) {
        // After the keys that leave the window open, F1 opens help window 3 at page 4.
        QCOMPARE(w->PrevTime1, kv::dayFraction(12, 15)); // no key here moves the clock
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(p.main->helpWindow(3)->Side, 4);
    }
}

QTEST_MAIN(TestAnaDigi2)
#include "tst_anadigi2.moc"
