// The program as a native Wayland client (run by with-weston.sh in a headless
// weston of 1024 × 768). Wayland lets no program place or stack its own
// windows: full-screen windows must be maximised by the compositor to the
// whole output (with the title bar Qt draws, as on any desktop), and every
// window opened over another (help, information, the key message) must name
// that window as its parent, which is what keeps it above the full-screen
// exercise rather than behind it.

#include "Program.h"
#include "Recorders.h"

#include "app/Startup.h"
#include "shell/ExerciseWindow.h"
#include "shell/HelpWindows.h"
#include "shell/TInfo.h"
#include "shell/TIntro.h"
#include "shell/Tasks.h"
#include "shell/Widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>

namespace {

const QSize Output(1024, 768);

// The window `w` was opened over, as the compositor is told it.
QWindow *parentOf(const QWidget *w) { return w->windowHandle() ? w->windowHandle()->transientParent() : nullptr; }

bool shownOver(QWidget *w, const QWidget *under)
{
    return QTest::qWaitForWindowExposed(w) && parentOf(w) == under->windowHandle();
}

ExerciseWindow *openExercise(TFMain &main)
{
    for (int theme = 0; theme < tasks::themeCount; ++theme)
        for (int index = 0; index < tasks::tasksPerTheme; ++index)
            if (ExerciseWindow *w = main.exercise(tasks::tag(theme, index)); w->isVisible())
                return w;
    return nullptr;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void splashFillsTheScreen();
    void startEndsInTheMenuOverTheScreen();
    void everyWindowOpensAndClosesByItsKeys();
    void keyMessageShowsOverTheTaskAndGoes();
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QCOMPARE(QGuiApplication::primaryScreen()->size(), Output);
}

void TestWayland::splashFillsTheScreen()
{
    TIntro intro(Output);
    intro.open(false);
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    QTRY_COMPARE(intro.frameGeometry().size(), Output);
    intro.Timer1->stop();
    intro.close();
}

// The start as the program runs it: the menu, laid out and drawn ahead while
// the opening sound plays, is shown maximised and the splash goes.
void TestWayland::startEndsInTheMenuOverTheScreen()
{
    QTemporaryDir dir, config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    RecordingSound sound;
    RecordingMessages messages;
    Environment env{sound, messages, Output, false};
    Startup startup(env, dir.path());
    startup.start();
    startup.SplashTimer(); // the splash's three seconds are not waited here
    TFMain *main = startup.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_COMPARE(main->frameGeometry().size(), Output);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<TIntro *>(w) || w->isHidden(), "the splash is still up");
    main->close();
}

void TestWayland::everyWindowOpensAndClosesByItsKeys()
{
    Program p(Output);
    p.env.screenGiven = false; // maximised by the compositor, as the program runs
    showOverScreen(p.main.get(), Output, false);
    QVERIFY(QTest::qWaitForWindowExposed(p.main.get()));
    QTRY_COMPARE(p.main->frameGeometry().size(), Output);

    // F1 in the main menu: the information window over it; Esc closes it.
    QTest::keyClick(p.main.get(), Qt::Key_F1);
    QVERIFY(shownOver(p.main->info(), p.main.get()));
    QTest::keyClick(p.main->info(), Qt::Key_Escape);
    QTRY_VERIFY(!p.main->info()->isVisible());

    const char themeKeys[] = {'l', 's', 't', 'k'};
    for (int theme = 0; theme < tasks::themeCount; ++theme)
        for (int index = 0; index < tasks::tasksPerTheme; ++index) {
            const QString task = tasks::taskName(tasks::tag(theme, index));
            QTest::keyClicks(p.main.get(), QString(QLatin1Char(themeKeys[theme])));
            QTest::keyClick(p.main.get(), Qt::Key(Qt::Key_F1 + index), Qt::ControlModifier);
            ExerciseWindow *w = openExercise(*p.main);
            QVERIFY2(w && w->tag() == tasks::tag(theme, index), qPrintable(task));
            QVERIFY2(shownOver(w, p.main.get()), qPrintable(task));
            QTRY_COMPARE(w->frameGeometry().size(), Output);

            QTest::keyClick(w, Qt::Key_F1);
            HelpWindow *help = p.main->helpWindow(theme);
            QVERIFY2(shownOver(help, w), qPrintable(task));
            QTest::keyClick(help, Qt::Key_Escape);
            QTRY_VERIFY2(!help->isVisible(), qPrintable(task));
            QVERIFY2(w->isVisible(), qPrintable(task));

            QTest::keyClick(w, Qt::Key_Escape);
            QTRY_VERIFY2(!w->isVisible(), qPrintable(task));
        }
}

void TestWayland::keyMessageShowsOverTheTaskAndGoes()
{
    Program p(Output);
    p.env.screenGiven = false;
    showOverScreen(p.main.get(), Output, false);
    ExerciseWindow *w = p.main->exercise(33); // Regne 2 has nothing to read aloud
    w->open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::keyClick(w, Qt::Key_F2);
    QVERIFY(shownOver(p.melding.get(), w));
    p.melding->Timer1Timer();
    QTRY_VERIFY(!p.melding->isVisible());
    QVERIFY(w->isVisible());
}

int main(int argc, char *argv[])
{
    const QString plugin = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath))
                               .filePath(QStringLiteral("platforms/libqwayland-generic.so"));
    if (!QFileInfo::exists(plugin)) {
        std::puts("SKIP: Qt's Wayland platform plugin (qt6-wayland) is not installed");
        return 77;
    }
    QApplication app(argc, argv);
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
