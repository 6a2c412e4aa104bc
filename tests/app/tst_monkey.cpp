// A pupil hammering every window: each of the sixteen exercise windows is
// opened through the main menu and driven by a seeded stream of random
// clicks, keys and timer ticks, settings panel and print frame included.
// Under the sanitizers, any memory error or undefined behaviour ends the run;
// besides that, no modal box may be left open and the windows must take
// every event.
//
//   KVISTUM_MONKEY_SEED=N      replay a run (the seed is printed at the start
//                              and in every failure)
//   KVISTUM_MONKEY_SECONDS=S   run S seconds in all instead of a fixed number
//                              of events per window (bench/monkey-long.sh)

#include "Program.h"

#include "shell/ExerciseWindow.h"
#include "shell/Tasks.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {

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

class Monkey {
public:
    Monkey(Program &program, quint32 seed) : m_program(program), m_random(seed), m_seed(seed)
    {
        // A modal dialog would stop the run where it stands: close any that
        // opens, and count the message boxes among them (those belong to the
        // recorded seam, never on screen).
        m_watchdog.setInterval(0);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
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

    // Drives the window of `tag` for `events` events or until `deadline`
    // (ms of m_clock). Returns an empty string, or what went wrong.
    QString drive(int tag, int events, qint64 deadline)
    {
        m_program.main->showExercise(tag);
        for (int step = 0; step < events || (deadline > 0 && m_clock.elapsed() < deadline); ++step) {
            if (deadline > 0 && m_clock.elapsed() >= deadline)
                break;
            ExerciseWindow *window = visibleWindow();
            if (!window) { // closed by a key: the pupil opens it again
                m_program.main->showExercise(tag);
                window = m_program.main->exercise(tag);
            }
            act(*window);
            QCoreApplication::processEvents();
            if (!m_failure.isEmpty())
                return QStringLiteral("seed %1, task %2, step %3: %4").arg(m_seed).arg(tag).arg(step).arg(m_failure);
            if (m_program.sound.played.size() > 10000)
                m_program.sound.clear();
        }
        if (ExerciseWindow *window = visibleWindow())
            window->close();
        return {};
    }

    void startClock() { m_clock.start(); }
    qint64 elapsed() const { return m_clock.elapsed(); }
    qint64 events() const { return m_events; }

private:
    ExerciseWindow *visibleWindow() const
    {
        for (int theme = 0; theme < tasks::themeCount; ++theme)
            for (int index = 0; index < tasks::tasksPerTheme; ++index)
                if (ExerciseWindow *w = m_program.main->exercise(tasks::tag(theme, index)); w && w->isVisible())
                    return w;
        return nullptr;
    }

    template<class T>
    T *pick(const QList<T *> &items)
    {
        return items.isEmpty() ? nullptr : items.at(m_random.bounded(int(items.size())));
    }

    void act(ExerciseWindow &window)
    {
        ++m_events;
        const int roll = m_random.bounded(100);
        if (roll < 30) {
            clickButton(window);
        } else if (roll < 45) {
            clickSomewhere(window);
        } else if (roll < 80) {
            pressKey(window);
        } else {
            tickTimer(window);
        }
    }

    void clickButton(ExerciseWindow &window)
    {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>())
            if (b->isVisibleTo(&window) && b->isEnabled())
                buttons.append(b);
        // Lukk and Esc close the window: rarely, so that the window is used.
        if (QAbstractButton *b = pick(buttons); b && (b != static_cast<QAbstractButton *>(window.Lukk) || m_random.bounded(20) == 0))
            b->click();
    }

    void clickSomewhere(ExerciseWindow &window)
    {
        QList<QWidget *> widgets;
        for (QWidget *w : window.findChildren<QWidget *>())
            if (w->isVisibleTo(&window) && !w->size().isEmpty())
                widgets.append(w);
        QWidget *target = pick(widgets);
        if (!target)
            target = &window;
        const QPoint at(m_random.bounded(target->width()), m_random.bounded(target->height()));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    }

    void pressKey(ExerciseWindow &window)
    {
        const Key &key = Keys[m_random.bounded(int(std::size(Keys)))];
        if (key.key == Qt::Key_Escape && m_random.bounded(10) != 0)
            return;
        Qt::KeyboardModifiers modifiers;
        const int roll = m_random.bounded(10);
        if (roll == 0)
            modifiers |= Qt::ControlModifier;
        else if (roll == 1 && QByteArray(key.text).size() == 1 && key.text[0] >= '0' && key.text[0] <= '9')
            modifiers |= Qt::KeypadModifier;
        QWidget *target = QApplication::focusWidget();
        if (!target || target->window() != &window)
            target = &window;
        const QString text = modifiers & Qt::ControlModifier ? QString() : QString::fromUtf8(key.text);
        QKeyEvent press(QEvent::KeyPress, key.key, modifiers, text);
        QApplication::sendEvent(target, &press);
    }

    // Time passes: the running timer that is due first fires now, as it
    // would if the pupil waited for it.
    void tickTimer(ExerciseWindow &window)
    {
        QList<QTimer *> running;
        for (QTimer *t : window.findChildren<QTimer *>())
            if (t->isActive())
                running.append(t);
        for (QTimer *t : m_program.main->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
            if (t->isActive())
                running.append(t);
        QTimer *due = nullptr;
        for (QTimer *t : running)
            if (!due || t->remainingTime() < due->remainingTime())
                due = t;
        if (due)
            QMetaObject::invokeMethod(due, "timeout");
    }

    Program &m_program;
    QRandomGenerator m_random;
    quint32 m_seed;
    QTimer m_watchdog;
    QElapsedTimer m_clock;
    QString m_failure;
    qint64 m_events = 0;
};

// The default content, so the windows have real lists, pictures and sounds.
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

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void everyWindowSurvivesAPupil();
};

void TestMonkey::everyWindowSurvivesAPupil()
{
    const quint32 seed = qEnvironmentVariableIsSet("KVISTUM_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KVISTUM_MONKEY_SEED"))
                             : 20261214u;
    const int seconds = qEnvironmentVariableIntValue("KVISTUM_MONKEY_SECONDS");
    qInfo("monkey seed %u%s", seed, seconds ? qPrintable(QStringLiteral(", %1 s").arg(seconds)) : "");

    Program program;
    const QString content = QStringLiteral(DEFAULT_CONTENT);
    if (!content.isEmpty() && QFileInfo(content).isDir())
        copyContent(content, program);

    Monkey monkey(program, seed);
    monkey.startClock();
    QList<int> tags;
    for (int theme = 0; theme < tasks::themeCount; ++theme)
        for (int index = 0; index < tasks::tasksPerTheme; ++index)
            tags.append(tasks::tag(theme, index));
    // A fixed number of events per window in the test run; for a long run,
    // five seconds a window, round after round, until the time is up.
    const qint64 total = qint64(seconds) * 1000;
    do {
        for (int tag : tags) {
            const qint64 deadline = seconds ? std::min(total, monkey.elapsed() + 5000) : 0;
            const QString failure = monkey.drive(tag, seconds ? 0 : 150, deadline);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    } while (monkey.elapsed() < total);
    qInfo("monkey: %lld events", monkey.events());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
