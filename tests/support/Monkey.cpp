/*
 * Drives an exercise window with a pupil's random input so that tests can catch crashes and
 * unwanted message boxes. Rolls come from a generator seeded by the Monkey, so a seed gives the
 * same rolls again. drive opens one task and then, step by step, clicks a button, clicks anywhere,
 * presses a key or fires the timer due first, in the shares act sets. A zero-interval watchdog
 * closes any modal widget that comes up, and it records a message box as the failure that drive
 * reports. copyContent fills a Program's folder from a content folder.
 */
#include "Monkey.h"

#include "shell/ExerciseWindow.h"
#include "shell/Tasks.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

namespace {

// A key code and the text its event carries; keys that type nothing have empty text.
struct Key {
    int key;
    const char *text;
};

// What a pupil's hands reach: letters with æ ø å, digits, the keys the
// windows use, and the ones they do not.
const Key Keys[] = {
    {Qt::Key_A, "a"}, {Qt::Key_E, "e"}, {Qt::Key_L, "l"}, {Qt::Key_O, "o"}, {Qt::Key_S, "s"},
    {Qt::Key_K, "K"}, {Qt::Key_T, "t"}, {Qt::Key_AE, "æ"}, {Qt::Key_Ooblique, "ø"},
    {Qt::Key_Aring, "å"}, {Qt::Key_Aring, "Å"}, {Qt::Key_Question, "?"}, {Qt::Key_Comma, ","},
    {Qt::Key_0, "0"}, {Qt::Key_1, "1"}, {Qt::Key_3, "3"}, {Qt::Key_5, "5"}, {Qt::Key_9, "9"},
    {Qt::Key_Space, " "}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Tab, "\t"},
    {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, ""}, {Qt::Key_Left, ""}, {Qt::Key_Right, ""},
    {Qt::Key_Up, ""}, {Qt::Key_Down, ""}, {Qt::Key_Home, ""}, {Qt::Key_End, ""},
    {Qt::Key_PageUp, ""}, {Qt::Key_PageDown, ""}, {Qt::Key_F1, ""}, {Qt::Key_F2, ""},
    {Qt::Key_F3, ""}, {Qt::Key_F4, ""}, {Qt::Key_F5, ""}, {Qt::Key_F6, ""}, {Qt::Key_F7, ""},
    {Qt::Key_F8, ""}, {Qt::Key_F9, ""}, {Qt::Key_F10, ""}, {Qt::Key_F11, ""}, {Qt::Key_F12, ""},
    {Qt::Key_Escape, ""},
};

// Draws each item with equal chance, and gives null for an empty list.
template<class T>
T *pick(QRandomGenerator &random, const QList<T *> &items)
{
    return items.isEmpty() ? nullptr : items.at(random.bounded(int(items.size())));
}

} // namespace

// m_seed is kept only to name the run in a failure report.
Monkey::Monkey(Program &program, quint32 seed) : m_program(program), m_random(seed), m_seed(seed)
{
    // With interval 0 the watchdog fires whenever the event loop runs, including inside a modal
    // box's own loop, so exec() returns instead of waiting for a pupil.
    m_watchdog.setInterval(0);
    QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // A message box is recorded as a failure but is still closed below, so the run can
            // reach its report.
            if (qobject_cast<QMessageBox *>(modal))
                m_failure = QStringLiteral("a message box was shown on screen: ") + modal->windowTitle();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    m_watchdog.start();
}

// Runs at least `events` steps, and while a positive deadline has not passed it goes on past them.
// The deadline is checked before each step, so it can also cut the events short; with a deadline
// of 0, exactly `events` steps run. Each step is timed, and its nanoseconds and name go to
// `timed`. drive gives an empty string when nothing failed.
QString Monkey::drive(int tag, int events, qint64 deadline)
{
    QElapsedTimer event;
    const auto done = [&](const QString &what) {
        if (timed)
            timed(event.nsecsElapsed(), what);
    };
    event.start();
    m_program.main->showExercise(tag);
    // Lets the window's opening work run inside the timed "open" step.
    QCoreApplication::processEvents();
    done(QStringLiteral("open"));
    for (int step = 0; step < events || (deadline > 0 && m_clock.elapsed() < deadline); ++step) {
        if (deadline > 0 && m_clock.elapsed() >= deadline)
            break;
        event.start();
        ExerciseWindow *window = visibleWindow();
        // If opening still gives no window, the step is counted as "open again" and nothing is
        // acted on.
        if (!window) { // closed by a key: the pupil opens it again
            m_program.main->showExercise(tag);
            window = m_program.main->exercise(tag);
        }
        const QString what = window ? act(*window) : QStringLiteral("open again");
        QCoreApplication::processEvents();
        done(what);
        if (!m_failure.isEmpty())
            return QStringLiteral("seed %1, task %2, step %3: %4").arg(m_seed).arg(tag).arg(step).arg(m_failure);
        // Drops recorded sounds past 10 000 so that a long run does not keep growing them.
        if (m_program.sound.played.size() > 10000)
            m_program.sound.clear();
    }
    // Closes the window, so the next drive opens its task afresh.
    if (ExerciseWindow *window = visibleWindow())
        window->close();
    return {};
}

// Gives the first visible window in theme-then-task order.
ExerciseWindow *Monkey::visibleWindow() const
{
    for (int theme = 0; theme < tasks::themeCount; ++theme)
        for (int index = 0; index < tasks::tasksPerTheme; ++index)
            if (ExerciseWindow *w = m_program.main->exercise(tasks::tag(theme, index)); w && w->isVisible())
                return w;
    return nullptr;
}

QString Monkey::act(ExerciseWindow &window)
{
    ++m_events;
    // For a roll of 0–99: 30 % button clicks, 15 % clicks anywhere, 35 % keys and 20 % timers.
    const int roll = m_random.bounded(100);
    if (roll < 30)
        return clickButton(window);
    if (roll < 45)
        return clickSomewhere(window);
    if (roll < 80)
        return pressKey(window);
    return tickTimer(window);
}

QString Monkey::clickButton(ExerciseWindow &window)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : window.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&window) && b->isEnabled())
            buttons.append(b);
    // Lukk and Esc close the window: rarely, so that the window is used.
    QAbstractButton *b = pick(m_random, buttons);
    // A drawn Lukk is clicked only one time in 20; otherwise the step does nothing.
    if (!b || (b == static_cast<QAbstractButton *>(window.Lukk) && m_random.bounded(20) != 0))
        return QStringLiteral("nothing");
    const QString what = QStringLiteral("click ") + (b->objectName().isEmpty() ? b->text() : b->objectName());
    b->click();
    return what;
}

QString Monkey::clickSomewhere(ExerciseWindow &window)
{
    QList<QWidget *> widgets;
    // Only widgets with a non-empty size are kept, so the bounds for the click point below are
    // positive.
    for (QWidget *w : window.findChildren<QWidget *>())
        if (w->isVisibleTo(&window) && !w->size().isEmpty())
            widgets.append(w);
    QWidget *target = pick(m_random, widgets);
    if (!target)
        target = &window;
    const QPoint at(m_random.bounded(target->width()), m_random.bounded(target->height()));
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    return QStringLiteral("click in ") + QString::fromLatin1(target->metaObject()->className());
}

QString Monkey::pressKey(ExerciseWindow &window)
{
    const Key &key = Keys[m_random.bounded(int(std::size(Keys)))];
    // Like Lukk, Escape is let through only one time in 10.
    if (key.key == Qt::Key_Escape && m_random.bounded(10) != 0)
        return QStringLiteral("nothing");
    Qt::KeyboardModifiers modifiers;
    // With a roll of 0 (one in ten) Ctrl is held. With a roll of 1, a single-byte digit key comes
    // from the keypad; "æ" is two bytes in UTF-8 and so never does.
    const int roll = m_random.bounded(10);
    if (roll == 0)
        modifiers |= Qt::ControlModifier;
    else if (roll == 1 && QByteArray(key.text).size() == 1 && key.text[0] >= '0' && key.text[0] <= '9')
        modifiers |= Qt::KeypadModifier;
    // Keys go to the focused widget only when it lies in this window; otherwise they go to the
    // window itself.
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != &window)
        target = &window;
    const QString text = modifiers & Qt::ControlModifier ? QString() : QString::fromUtf8(key.text);
    // Only the press is sent, with no release. With Ctrl the event carries no text.
    QKeyEvent press(QEvent::KeyPress, key.key, modifiers, text);
    QApplication::sendEvent(target, &press);
    return QStringLiteral("key %1").arg(key.key, 0, 16);
}

// Time passes: the running timer that is due first fires now, as it would if
// the pupil waited for it.
QString Monkey::tickTimer(ExerciseWindow &window)
{
    QList<QTimer *> running;
    for (QTimer *t : window.findChildren<QTimer *>())
        if (t->isActive())
            running.append(t);
    // The timers of the window's whole tree are collected, and only the main window's direct
    // children are added.
    for (QTimer *t : m_program.main->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        if (t->isActive())
            running.append(t);
    QTimer *due = nullptr;
    // Picks the smallest remaining time; for example, with 300 ms and 1000 ms left, the 300 ms
    // timer fires.
    for (QTimer *t : running)
        if (!due || t->remainingTime() < due->remainingTime())
            due = t;
    if (!due)
        return QStringLiteral("nothing");
    // Emits timeout directly, so the timer keeps running and its own countdown is not reset.
    QMetaObject::invokeMethod(due, "timeout");
    return QStringLiteral("timer");
}

// Copies every file below `from` with its relative path, except a SetUp.def at the top.
// QFile::copy does not overwrite a file that is already there, so existing files keep their
// content.
void copyContent(const QString &from, Program &program)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(from).relativeFilePath(file);
        if (relative == QLatin1String("SetUp.def"))
            continue;
        QDir().mkpath(QFileInfo(program.path(relative)).absolutePath());
        QFile::copy(file, program.path(relative));
    }
}
