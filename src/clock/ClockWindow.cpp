/*
 * Shared behaviour of the clock exercise windows. It adds an interval choice to the settings panel
 * and keeps main.Klokke_Interval in step with it. It lays out the button column and the reading
 * pair, and makes framed phrase labels. It speaks a time in two steps: sayLater stores the sound
 * files and starts a timer, and sayNow plays what the last sayLater stored. On closing it stops
 * the direct timers and frees every face image.
 */
#include "clock/ClockWindow.h"

#include "clock/FaceView.h"
#include "clock/Sweep.h"
#include "platform/Rounding.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QKeyEvent>

namespace {

// The interval panel's first three items; the last is a whole hour.
constexpr int kIntervals[] = {5, 15, 30};

// Any value other than 5, 15 or 30, including 60, selects the hour item.
int intervalItem(int minutes)
{
    switch (minutes) {
    case 5: return 0;
    case 15: return 1;
    case 30: return 2;
    default: return 3;
    }
}

} // namespace

ClockWindow::ClockWindow(TFMain &main, int tag) : ExerciseWindow(main, tag)
{
    // The four items follow kIntervals, then the hour; IntervalClick relies on that order.
    Interval = new RadioGroup(QStringLiteral("Intervall"),
                              {QStringLiteral("  5 min"), QStringLiteral("15 min"), QStringLiteral("30 min"),
                               QStringLiteral("  1 time")},
                              P_Endre);
    addSetting(Interval);
    connect(Interval, &RadioGroup::clicked, this, [this](int index) { IntervalClick(index); });
}

void ClockWindow::FormShow()
{
    ExerciseWindow::FormShow();
    // Stores the value as kv::clockInterval gives it, the same function interval() reads through,
    // so the stored and the used interval agree.
    main.Klokke_Interval = kv::clockInterval(main.Klokke_Interval);
}

void ClockWindow::FormClose()
{
    // Only timers that are direct children are stopped, while face views are released at any
    // depth.
    for (Timer *timer : findChildren<Timer *>(Qt::FindDirectChildrenOnly))
        timer->setEnabled(false);
    // Every show draws its faces anew, so a closed window keeps none.
    for (FaceView *face : findChildren<FaceView *>())
        face->release();
    ExerciseWindow::FormClose();
}

int ClockWindow::interval() const { return kv::clockInterval(main.Klokke_Interval); }

double ClockWindow::liveTime() const
{
    // A fraction of the day: at 12:00, 43,200,000 ms / 86,400,000 gives 0.5.
    return main.now().time().msecsSinceStartOfDay() / (24.0 * 60 * 60 * 1000);
}

void ClockWindow::addReadPair()
{
    addReadButtons(false, true, true, QStringLiteral("Start"));
    setBold(Les);
    setBold(Neste);
}

void ClockWindow::setBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void ClockWindow::EndreClick()
{
    // Sets the panel to the stored interval before the base class opens it.
    Interval->setItemIndex(intervalItem(main.Klokke_Interval));
    ExerciseWindow::EndreClick();
}

void ClockWindow::IntervalClick(int index)
{
    // Index 1 gives 15. Index 3 and any index outside 0 to 2 give a whole hour.
    main.Klokke_Interval = index >= 0 && index < 3 ? kIntervals[index] : 60;
}

void ClockWindow::placeColumn()
{
    Lukk->move(4, 4);
    Endre->move(4, bottom(Lukk) + 2);
    Hjelp->move(4, bottom(Endre) + 2);
    // The settings panel takes Lukk's top-left corner.
    P_Endre->move(Lukk->pos());
}

void ClockWindow::placeReadPair(QPushButton *next)
{
    using kv::round;
    const int w = P1->width(), h = P1->height();
    for (QPushButton *b : {Les, next})
        b->resize(buttonSize(b));
    // Les ends just left of the middle, and next starts just right of Les. With a width of 800,
    // Les's right edge is at 400 − 4 = 396 and next starts at 396 + 8 = 404.
    Les->move(w / 2 - Les->width() - round(w * 0.005), h - Les->height() - round(h * 0.01));
    next->move(Les->x() + Les->width() + round(w * 0.01), Les->y());
}

QLabel *ClockWindow::addPhraseLine(const QString &text, QColor textColour, QColor background)
{
    auto *line = new QLabel(text, P1);
    line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    line->setAlignment(Qt::AlignCenter);
    setLabelColours(line, textColour, background);
    return line;
}

// Tag is a one-shot flag: true on the first call after it is 0, false until something sets it back
// to 0.
bool ClockWindow::firstTick(Timer *timer1)
{
    if (timer1->Tag != 0)
        return false;
    timer1->Tag = 1;
    return true;
}

void ClockWindow::sayLater(Timer *timer, int hour, int minute)
{
    // The file names are kept until the timer calls sayNow.
    m_spoken = kv::spokenTime(hour, minute);
    timer->setEnabled(true);
}

void ClockWindow::sayNow(Timer *timer)
{
    timer->setEnabled(false);
    // The timer is stopped first so the time is spoken once; the minute file is played before the
    // hour file.
    main.Play(main.paths().minuteSound(m_spoken.minuteFile), QStringLiteral("wait"));
    main.Play(main.paths().hourSound(m_spoken.hourFile), QStringLiteral("immediate"));
}

bool ClockWindow::clockKeys(QKeyEvent *event, QPushButton *defaultButton)
{
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+1 to Ctrl+4 on the main row and Ctrl+F6, F7, F8 and F11 are reported as not used
        // and consumed; other Ctrl keys go to commonKeys.
        const bool digit = key >= Qt::Key_1 && key <= Qt::Key_4 && !(event->modifiers() & Qt::KeypadModifier);
        const bool function = key == Qt::Key_F6 || key == Qt::Key_F7 || key == Qt::Key_F8 || key == Qt::Key_F11;
        if (digit || function) {
            showKeyNotUsed();
            return true;
        }
        return commonKeys(event);
    }
    // Enter clicks the focused button if it is enabled, otherwise the default button; returning
    // true marks the key as handled.
    if (defaultButton && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // A button that has the focus takes Enter itself.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        (focused && focused->isEnabled() ? focused : defaultButton)->click();
        return true;
    }
    return commonKeys(event);
}
