#include "ClockTestSupport.h"

#include "clock/ClockFace.h"
#include "clock/DayTime.h"
#include "clock/DigitalDisplay.h"
#include "clock/FaceView.h"
#include "clock/TFAnaDigi.h"
#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/HelpWindows.h"
#include "shell/TMelding01.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QGroupBox>
#include <QTest>

class TestAnaDigi : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void firstTaskStartsAtShow();
    void everyTaskHasOneRightClock();
    void choosing();
    void choosingTheRightClockSpeaksItsTime();
    void nesteDuringASweep();
    void lesSpeaksTheDigitalTime();
    void closingStopsEveryTimer();
    void keyMap_data();
    void keyMap();
};

namespace {

TFAnaDigi *open(Program &p)
{
    auto *w = static_cast<TFAnaDigi *>(p.main->exercise(42));
    w->open();
    return w;
}

// Steps the four sweeps to their ends, as their timers would, display first.
int finishSweeps(TFAnaDigi *w)
{
    int ticks = 0;
    for (bool any = true; any && ticks < 1000; ++ticks) {
        any = false;
        for (int k = 0; k < 4; ++k)
            if (w->Sweep[k]->isActive()) {
                w->SweepTimer(k);
                any = true;
            }
    }
    return ticks;
}

int minutesOf(double time) { return kv::dayMinutes(time); }

// The hands a face of the window's size shows at a time.
kv::ClockFace::Hands handsAt(const FaceView *view, double time)
{
    kv::ClockFace face(view->size(), kv::FaceStyle::choiceClock());
    const kv::ClockTime t = kv::clockTime(time);
    face.setTime(t.hour, t.minute);
    return face.hands();
}

} // namespace

void TestAnaDigi::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("p1");
    QTest::addColumn<QRect>("p2");
    QTest::addColumn<QRect>("velg");
    QTest::addColumn<QList<int>>("clockLefts");
    QTest::addColumn<QRect>("pt");   // PT2, the middle frame
    QTest::addColumn<QRect>("face"); // T2 in its frame
    QTest::addColumn<int>("signTop");
    QTest::addColumn<QList<int>>("fonts"); // display in a task, group box
    // s = 1.28; g = round(13.5) = 14, frames round(161.33) = 161 square.
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(174, 52, 675, 614) << QRect(67, 31, 540, 215)
                              << QRect(67, 277, 540, 246) << QList<int>{14, 189, 364} << QRect(189, 75, 161, 161)
                              << QRect(4, 4, 153, 153) << 34 << QList<int>{92, 10};
    // s = 1.8; g = 19, frames 228 square.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(485, 83, 950, 864) << QRect(95, 43, 760, 302)
                               << QRect(95, 388, 760, 346) << QList<int>{19, 266, 513} << QRect(266, 104, 228, 228)
                               << QRect(5, 5, 217, 217) << 58 << QList<int>{130, 14};
}

void TestAnaDigi::layout()
{
    QFETCH(QSize, screen);
    QFETCH(QList<int>, clockLefts);
    QFETCH(QList<int>, fonts);
    Program p(screen);
    TFAnaDigi *w = open(p);
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Analog og digital klokke 1"));
    QTEST(w->P1->geometry(), "p1");
    QTEST(w->P2->geometry(), "p2");
    QTEST(w->VelgKlokke->geometry(), "velg");
    QCOMPARE(w->VelgKlokke->title(), QString("Velg rett klokke"));
    QTEST(w->PT[1]->geometry(), "pt");
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(w->PT[k]->x(), clockLefts[k]);
        QCOMPARE(w->PT[k]->size(), w->PT[1]->size());
        QTEST(w->T[k]->geometry(), "face");
        QCOMPARE(w->T[k]->face().image().size(), w->T[k]->size());
    }
    QTEST(w->JA->y(), "signTop");
    QCOMPARE(w->JA->size(), QSize(32, 32));
    QCOMPARE(w->P2->font().pointSize(), fonts[0]); // the first task has started
    QCOMPARE(w->VelgKlokke->font().pointSize(), fonts[1]);
    const int pw = w->P1->width(), ph = w->P1->height();
    QCOMPARE(w->NyTid->y(), w->Les->y());
    QCOMPARE(w->Les->y() + w->Les->height(), ph - kv::round(ph * 0.01));
    QVERIFY(w->Les->x() + w->Les->width() <= pw / 2);
    QVERIFY(w->P1->rect().contains(w->NyTid->geometry()));
    QVERIFY(bottom(w->VelgKlokke) < w->Les->y());
}

// The first task runs as the window opens: from 00:00 after the program's
// start, the display and the three clocks count together, 20 ms a step.
void TestAnaDigi::firstTaskStartsAtShow()
{
    Program p;
    TFAnaDigi *w = open(p);
    QCOMPARE(w->NyTid->text(), QString("Neste"));
    QCOMPARE(w->P2->text(), QString(" "));
    QVERIFY(!w->NyTid->isDefault());
    for (Timer *timer : w->Sweep) {
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 20);
    }
    for (int k = 0; k < 3; ++k)
        QCOMPARE(w->T[k]->face().hands(), handsAt(w->T[k], 0));
    QVERIFY(!w->JA->isVisible() && !w->NEI->isVisible());

    // The display and the right clock show the same time at every step.
    const int right = w->RettIndx + 1;
    while (w->Sweep[0]->isActive()) {
        w->SweepTimer(0);
        w->SweepTimer(right);
        QCOMPARE(w->PrevTime[right], w->PrevTime[0]);
        const kv::ClockTime t = kv::clockTime(w->PrevTime[0]);
        QCOMPARE(w->P2->text(), QString::asprintf("%02d:%02d", t.hour, t.minute));
    }
    finishSweeps(w);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(w->T[k]->face().hands(), handsAt(w->T[k], w->PrevTime[k + 1]));
}

// Over many tasks and every interval, the right clock stops on the digital
// time, which has moved, and no wrong clock stops on it.
void TestAnaDigi::everyTaskHasOneRightClock()
{
    Program p;
    TFAnaDigi *w = open(p);
    finishSweeps(w);
    for (int i = 0; i < 200; ++i) {
        const int interval = QList<int>{5, 15, 30, 60}[i % 4];
        p.main->Klokke_Interval = interval;
        const int before = minutesOf(w->PrevTime[0]);
        w->NyTidClick();
        finishSweeps(w);
        const int shown = minutesOf(w->PrevTime[0]);
        QVERIFY(shown != before);
        QCOMPARE(shown % interval, 0);
        QCOMPARE(minutesOf(w->PrevTime[w->RettIndx + 1]), shown);
        for (int k = 1; k <= 3; ++k)
            if (k != w->RettIndx + 1)
                QVERIFY2(minutesOf(w->PrevTime[k]) != shown, qPrintable(QString("task %1").arg(i)));
    }
}

// A right choice shows "yes" above that clock; a wrong one "no" and a beep.
// The pupil may choose again, also while the clocks still move.
void TestAnaDigi::choosing()
{
    Program p;
    TFAnaDigi *w = open(p);
    const int right = w->RettIndx;
    const int wrong = (right + 1) % 3;
    QTest::mouseClick(w->T[wrong], Qt::LeftButton);
    QVERIFY(w->NEI->isVisible() && !w->JA->isVisible());
    QCOMPARE(w->NEI->x(), w->PT[wrong]->x() + (w->PT[wrong]->width() - 32) / 2);
    QCOMPARE(p.sound.beeps, 1);
    QVERIFY(!w->T_LesTid->isActive());

    QTest::mouseClick(w->T[right], Qt::LeftButton);
    QVERIFY(w->JA->isVisible() && !w->NEI->isVisible());
    QCOMPARE(w->JA->x(), w->PT[right]->x() + (w->PT[right]->width() - 32) / 2);
    QCOMPARE(p.sound.beeps, 1);
    QVERIFY(w->T_LesTid->isActive());
    QCOMPARE(w->T_LesTid->interval(), 50);

    // Ctrl+F6 ... F8 choose T1 ... T3: F7 the middle one.
    QTest::keyClick(w, Qt::Key_F7, Qt::ControlModifier);
    QCOMPARE(w->JA->isVisible(), right == 1);
    QCOMPARE(w->NEI->isVisible(), right != 1);
    QCOMPARE((right == 1 ? w->JA : w->NEI)->x(), w->PT[1]->x() + (w->PT[1]->width() - 32) / 2);

    w->NyTidClick();
    QVERIFY(!w->JA->isVisible() && !w->NEI->isVisible());
}

// The right clock's own time is spoken, as it stood at the click: a clock on
// 00:10 plays the minute file 10 and the hour file 12.
void TestAnaDigi::choosingTheRightClockSpeaksItsTime()
{
    Program p;
    writeClockSounds(p);
    TFAnaDigi *w = open(p);
    finishSweeps(w);
    const int k = w->RettIndx;
    w->PrevTime[k + 1] = kv::dayFraction(0, 10);
    w->T1Click(k);
    w->PrevTime[k + 1] = kv::dayFraction(5, 0); // moving on does not change what is spoken
    w->T_LesTidTimer();
    QCOMPARE(p.sound.names(), (QStringList{"Min10.wav", "Time12.wav"}));
    QVERIFY(p.sound.played[0].wait && !p.sound.played[1].wait);
    QVERIFY(!w->T_LesTid->isActive());
}

// Neste in the middle of a task puts all three clocks on the digital time shown
// and starts the next task from there.
void TestAnaDigi::nesteDuringASweep()
{
    Program p;
    TFAnaDigi *w = open(p);
    finishSweeps(w);
    p.main->Klokke_Interval = 5;
    w->NyTidClick();
    w->delta_T = {100, 100, 40, 160};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i)
            w->SweepTimer(k);
    const double shown = w->PrevTime[0];
    w->NyTidClick();
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(w->PrevTime[k], shown);
        QCOMPARE(w->T[k - 1]->face().hands(), handsAt(w->T[k - 1], shown));
    }
    w->SweepTimer(0);
    QCOMPARE(minutesOf(w->PrevTime[0]), (minutesOf(shown) + 5) % 1440);
}

// Les, F2 and a click on the display speak the digital time.
void TestAnaDigi::lesSpeaksTheDigitalTime()
{
    Program p;
    writeClockSounds(p);
    TFAnaDigi *w = open(p);
    finishSweeps(w);
    w->PrevTime[0] = kv::dayFraction(15, 20);
    QTest::mouseClick(w->P2, Qt::LeftButton);
    QVERIFY(w->T_LesTid->isActive());
    w->T_LesTidTimer();
    QCOMPARE(p.sound.names(), (QStringList{"Min20.wav", "Time04.wav"}));
    p.sound.clear();
    w->PrevTime[0] = kv::dayFraction(0, 0);
    QTest::keyClick(w, Qt::Key_F2);
    w->T_LesTidTimer();
    QCOMPARE(p.sound.names(), (QStringList{"Min00.wav", "Time12.wav"}));
}

// Closing stops every sweep; the next showing starts a task from the digital
// time reached, on fresh faces.
void TestAnaDigi::closingStopsEveryTimer()
{
    Program p;
    TFAnaDigi *w = open(p);
    w->LesClick();
    w->SweepTimer(0);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    for (Timer *timer : w->Sweep)
        QVERIFY(!timer->isActive());
    QVERIFY(!w->T_LesTid->isActive());

    const double reached = w->PrevTime[0];
    QVERIFY(reached > 0);
    w->open();
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(w->PrevTime[k], reached);
    QVERIFY(w->Sweep[0]->isActive());
}

void TestAnaDigi::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("opens"); // the window shown instead, -1 when closed, 0 for this one
    QTest::addColumn<bool>("melding");
    QTest::addColumn<int>("beeps");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << -1 << false << 0;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << 40 << false << 0;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << 41 << false << 0;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << 0 << false << 1;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << 43 << false << 0;
    QTest::newRow("Ctrl+F11") << int(Qt::Key_F11) << ctrl << 0 << true << 0;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << 0 << true << 0;
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << ctrl << 0 << false << 0;
}

void TestAnaDigi::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Program p;
    TFAnaDigi *w = open(p);
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->isVisible(), opens == 0);
    if (opens > 0)
        QVERIFY(p.main->exercise(opens)->isVisible());
    if (opens != 0)
        QVERIFY(!w->Sweep[0]->isActive());
    QTEST(p.melding->isVisible(), "melding");
    QTEST(p.sound.beeps, "beeps");
    if (opens == 0) {
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(p.main->helpWindow(3)->Side, 3);
    }
}

QTEST_MAIN(TestAnaDigi)
#include "tst_anadigi.moc"
