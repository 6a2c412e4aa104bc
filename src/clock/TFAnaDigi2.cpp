/*
 * Runs the window where the pupil sets one analog clock to a digital time. NyTidClick draws a
 * distance with movingDistance and starts Timer0, whose ticks step PrevTime0 and write it to P2.
 * The four setting buttons and Ctrl+1–4 change PrevTime1 through moveClock, which also redraws T1.
 * SjekkTidClick compares the two times with sameOnDial and shows JA or NEI. Speech goes through
 * read, which queues an hour and minute on T_LesTid for T_LesTidTimer to speak. FormShow puts the
 * clock at 12:15 on every showing but keeps PrevTime0, so the digital count goes on from its last
 * time.
 */
#include "clock/TFAnaDigi2.h"

#include "clock/DayTime.h"
#include "clock/DigitalDisplay.h"
#include "clock/FaceStyle.h"
#include "clock/FaceView.h"
#include "clock/Sweep.h"
#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/Cursor.h"
#include "shell/Glyphs.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QGroupBox>
#include <QKeyEvent>

namespace {

const QColor kWindow(64, 0, 128);
constexpr int kSign = 32;
// FormShow stores this in PrevTime1 alongside T1->setTime(12, 15), so the stored time and the
// hands agree.
const double kQuarterPastTwelve = kv::dayFraction(12, 15);

} // namespace

TFAnaDigi2::TFAnaDigi2(TFMain &main) : ClockWindow(main, 43)
{
    setWindowTitle(QStringLiteral("Kvistum 11 - Analog og digital klokke 2"));
    setBackground(this, kWindow);
    P1->setColour(palette().color(QPalette::Button));

    P2 = new DigitalDisplay(P1);
    connect(P2, &DigitalDisplay::clicked, this, [this] { LesClick(); });

    PT1 = new Panel(P1, Qt::yellow);
    T1 = new FaceView(QSize(1, 1), kv::FaceStyle::settingClock(1), PT1);
    connect(T1, &FaceView::clicked, this, [this] { T1Click(); });

    VelgKlokke = new QGroupBox(QStringLiteral("Still klokka"), P1);
    QPalette grey = VelgKlokke->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    VelgKlokke->setPalette(grey);
    // Builds one blue-captioned button in VelgKlokke with a tooltip and connects it to the given
    // member function. The four are made in the order layOut sets them from left to right.
    const auto setter = [this](const char *caption, const char *hint, void (TFAnaDigi2::*click)()) {
        QPushButton *button = bitButton(QIcon(), QString::fromUtf8(caption), VelgKlokke);
        button->setToolTip(QString::fromUtf8(hint));
        QPalette blue = button->palette();
        blue.setColor(QPalette::ButtonText, Qt::blue);
        button->setPalette(blue);
        connect(button, &QPushButton::clicked, this, click);
        return button;
    };
    MinusTime = setter("- -", "- 1 time", &TFAnaDigi2::MinusTimeClick);
    MinusStep = setter("-", "- 5 min", &TFAnaDigi2::MinusStepClick);
    PlusStep = setter("+", "+ 5  min", &TFAnaDigi2::PlusStepClick);
    PlusTime = setter("+ +", "+ 1 time", &TFAnaDigi2::PlusTimeClick);

    JA = new AnswerSign(AnswerSign::Kind::Yes, P1);
    NEI = new AnswerSign(AnswerSign::Kind::No, P1);
    for (AnswerSign *sign : {JA, NEI}) {
        sign->resize(kSign, kSign);
        sign->hide();
    }

    SjekkTid = bitButton(glyph(Glyph::Ok), QStringLiteral("Sjekk"), P1);
    setBold(SjekkTid);
    connect(SjekkTid, &QPushButton::clicked, this, &TFAnaDigi2::SjekkTidClick);
    addReadPair();
    // The Neste button from addReadPair under another name; NesteClick runs NyTidClick.
    NyTid = Neste;

    Timer0 = new Timer(20, this);
    T_LesTid = new Timer(10, this);
    connect(Timer0, &QTimer::timeout, this, &TFAnaDigi2::Timer0Timer);
    connect(T_LesTid, &QTimer::timeout, this, &TFAnaDigi2::T_LesTidTimer);
}

void TFAnaDigi2::FormShow()
{
    ClockWindow::FormShow();
    layOut();
    // NyTidClick in the same call replaces this with a blank, because the button text is then
    // "Start".
    P2->showText(QStringLiteral("Trykk \"Start\""));
    // A fresh face at every show, the hands at 12:15 whatever they showed before.
    T1->setFace(T1->size(), kv::FaceStyle::settingClock(s()));
    PrevTime1 = kQuarterPastTwelve;
    T1->setTime(12, 15);
    // Makes NyTidClick take its first-press branch: "Neste", a blank display and point size 32·s
    // instead of layOut's 25·s.
    NyTid->setText(QStringLiteral("Start"));
    NyTidClick(); // the first digital time comes at once
    NyTid->setFocus();
    cursor::arrow();
}

void TFAnaDigi2::layOut()
{
    using kv::round;
    const double s = this->s();
    const int h = round(screen().height() * 0.8);
    // Example (rounding to nearest): screen 1000 high gives h = 800, clock frame side 320 and face
    // 304 inset by 8. The box is 384 wide with g = 19 and buttons 72 wide at x = 19, 110, 201 and
    // 292. They are 48 high at y = 26 in an 80-high box.
    placeP1(round(h * 0.82), h);
    const int w = P1->width();

    const int p2Width = round(w * 0.7);
    P2->setGeometry((w - p2Width) / 2, round(h * 0.02), p2Width, round(h * 0.18));
    P2->setPointSize(round(s * 25));

    const int side = round(h * 0.4);
    PT1->setGeometry((w - side) / 2, bottom(P2) + round(side * 0.05), side, side);
    const int face = round(side * 0.95);
    T1->setGeometry((side - face) / 2, (side - face) / 2, face, face);

    const int boxWidth = round(side * 1.2);
    VelgKlokke->setGeometry((w - boxWidth) / 2, bottom(PT1) + round(h * 0.015), boxWidth, round(h * 0.1));
    VelgKlokke->setFont(arialFont(2 * round(s * 8 / 2), true));
    const int g = round(boxWidth * 0.05);
    const int buttonWidth = round((boxWidth - 5 * g) / 4.0);
    const int buttonHeight = round(VelgKlokke->height() * 0.6);
    const int buttonTop = round((VelgKlokke->height() - buttonHeight) * 0.8);
    int i = 0;
    for (QPushButton *button : {MinusTime, MinusStep, PlusStep, PlusTime}) {
        button->setGeometry((i + 1) * g + i * buttonWidth, buttonTop, buttonWidth, buttonHeight);
        button->setFont(arialFont(round(s * 16), true));
        ++i;
    }
    // Both signs share one place under the box; only one is visible after a check.
    for (AnswerSign *sign : {JA, NEI})
        sign->move((w - kSign) / 2, bottom(VelgKlokke) + round(h * 0.01));

    // All three are sized before any is placed, because Sjekk's y uses NyTid's height and the
    // neighbours use Sjekk's width.
    for (QPushButton *b : {Les, SjekkTid, NyTid})
        b->resize(buttonSize(b));
    // The gaps beside Sjekk are hundredths of the panel's height.
    const int gap = round(h * 0.01);
    // Sjekk is centred with its bottom 2 % of h above the panel's bottom. Les goes to its left and
    // NyTid to its right, each a gap away (8 at h = 800).
    SjekkTid->move((w - SjekkTid->width()) / 2, h - NyTid->height() - round(h * 0.02));
    Les->move(SjekkTid->x() - Les->width() - gap, SjekkTid->y());
    NyTid->move(SjekkTid->x() + SjekkTid->width() + gap, SjekkTid->y());
    placeColumn();
}

void TFAnaDigi2::UpdateDigi(double new_time)
{
    const kv::ClockTime t = kv::clockTime(new_time);
    P2->showText(kv::digitalTime(t.hour, t.minute));
}

void TFAnaDigi2::NyTidClick()
{
    // The task keeps its interval: its time was drawn to differ from the last with it.
    m_interval = interval();
    delta_T0 = kv::movingDistance(kv::dayMinutes(PrevTime0), m_interval, kv::LastStep::WithinInterval,
                                  [this] { return main.random(360); });
    JA->hide();
    NEI->hide();
    if (NyTid->text() == u"Start") {
        NyTid->setText(QStringLiteral("Neste"));
        P2->showText(QStringLiteral(" "));
        P2->setPointSize(kv::round(s() * 32));
    }
    // PrevTime1 is not touched here.
    Timer0->setEnabled(true); // the clock stays where the pupil left it
}

void TFAnaDigi2::Timer0Timer()
{
    // Rebuilt from the stored minute and distance on every tick; both are written back. When step
    // reports done the timer stops after this position is shown.
    kv::DaySweep sweep{kv::dayMinutes(PrevTime0), delta_T0, kv::LastStep::WithinInterval};
    if (sweep.step(m_interval))
        Timer0->setEnabled(false);
    delta_T0 = sweep.remaining;
    PrevTime0 = kv::dayFraction(0, sweep.minutes);
    UpdateDigi(PrevTime0);
}

void TFAnaDigi2::moveClock(int change)
{
    // The hands are set from the stored value, so T1 and PrevTime1 never disagree.
    PrevTime1 = kv::dayFraction(0, kv::moveHands(kv::dayMinutes(PrevTime1), change));
    const kv::ClockTime t = kv::clockTime(PrevTime1);
    T1->setTime(t.hour, t.minute);
}

void TFAnaDigi2::MinusTimeClick() { moveClock(-60); }
void TFAnaDigi2::MinusStepClick() { moveClock(-5); }
void TFAnaDigi2::PlusStepClick() { moveClock(5); }
void TFAnaDigi2::PlusTimeClick() { moveClock(60); }

void TFAnaDigi2::SjekkTidClick()
{
    // The display may still be counting; the comparison uses whatever PrevTime0 holds now.
    const bool same = kv::sameOnDial(kv::dayMinutes(PrevTime0), kv::dayMinutes(PrevTime1));
    JA->setVisible(same);
    NEI->setVisible(!same);
    // The time checked is spoken, as the display shows it now.
    if (same)
        read(PrevTime0);
    // Focus goes back to NyTid, so the next task is one key press away.
    NyTid->setFocus();
}

void TFAnaDigi2::T1Click() { read(PrevTime1); }

void TFAnaDigi2::LesClick() { read(PrevTime0); }

void TFAnaDigi2::read(double time)
{
    const kv::ClockTime t = kv::clockTime(time);
    sayLater(T_LesTid, t.hour, t.minute);
}

void TFAnaDigi2::T_LesTidTimer() { sayNow(T_LesTid); }

bool TFAnaDigi2::FormKeyDown(QKeyEvent *event)
{
    // Ctrl with the digits of the main row; the keypad's digits are other keys.
    if ((event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::KeypadModifier)) {
        // Ctrl+F11 checks; Ctrl+1 to 4 follow the buttons from left to right.
        switch (event->key()) {
        case Qt::Key_F11: SjekkTidClick(); return true;
        case Qt::Key_1: MinusTimeClick(); return true;
        case Qt::Key_2: MinusStepClick(); return true;
        case Qt::Key_3: PlusStepClick(); return true;
        case Qt::Key_4: PlusTimeClick(); return true;
        default: break;
        }
    }
    // Other keys, and these with no Ctrl, go to the shared clock keys.
    return clockKeys(event);
}
