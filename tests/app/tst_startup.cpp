#include "Recorders.h"

#include "app/Startup.h"
#include "shell/Cursor.h"
#include "shell/ExerciseWindow.h"
#include "shell/TFMain.h"
#include "shell/TIntro.h"
#include "shell/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void splashThenMenu();
};

static TIntro *splash()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *intro = qobject_cast<TIntro *>(w))
            return intro;
    return nullptr;
}

void TestStartup::splashThenMenu()
{
    QTemporaryDir dir, config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QDir(dir.path()).mkdir("LydFiler");
    QFile wav(dir.filePath("LydFiler/Open1.wav"));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write("RIFF"); // the recorder never reads it
    wav.close();

    RecordingSound sound;
    RecordingMessages messages;
    Environment env{sound, messages, QSize(1024, 768), true};
    env.seed = 1;
    Startup startup(env, dir.path());
    TIntro *intro = splash();
    QVERIFY(intro);
    QVERIFY(!intro->Timer1->isActive()); // not before the splash is shown

    startup.start();
    QCOMPARE(sound.prepares, 1); // the sound server gets going during the splash
    QVERIFY(intro->isVisible());
    QVERIFY(cursor::isBusy());
    QCOMPARE(intro->Timer1->interval(), 3000);
    QVERIFY(intro->Timer1->isActive());
    // P1 = round(0.85 × 768) high, round(0.82 × 653) wide, centred 50 above the middle.
    QCOMPARE(intro->P1->geometry(), QRect(244, 32, 535, 653));
    QCOMPARE(intro->Label1->font().pointSize(), 2 * 15);
    QCOMPARE(intro->cxMemo1->height(), 128);
    QVERIFY(bottom(intro->cxMemo1) >= intro->P1->height() - 2);

    // What the world looks like while the opening sound plays: the splash is
    // up, the other windows are made meanwhile, and the menu waits for the
    // sound's end.
    bool splashUp = false, menuUp = true, windowsMade = false, helpMade = false;
    sound.onWait = [&] {
        splashUp = intro->isVisible();
        menuUp = startup.mainWindow()->isVisible();
        windowsMade = startup.mainWindow()->exercise(10) != nullptr;
        helpMade = startup.mainWindow()->helpWindow(3) && startup.mainWindow()->info();
    };
    QSignalSpy shown(&startup, &Startup::mainMenuShown);
    startup.SplashTimer();
    QCOMPARE(sound.names(), QStringList{"Open1.wav"});
    QCOMPARE(sound.waits, 1);
    QVERIFY(splashUp);
    QVERIFY(!menuUp);
    QVERIFY(windowsMade);
    QVERIFY(helpMade);
    // A folder with no settings and no letter pages: both are told at start.
    QCOMPARE(messages.infos, (QStringList{"Kan ikke åpne filen: SetUp.def !",
                                          "Kan ikke åpne filen: " + dir.filePath("LeseBokst.txt")}));

    TFMain *main = startup.mainWindow();
    QCOMPARE(shown.size(), 1);
    QVERIFY(!intro->Timer1->isActive());
    QVERIFY(main->isVisible());
    QVERIFY(intro->isHidden());
    QVERIFY(!cursor::isBusy());
    for (int tag : {10, 13, 21, 31, 43})
        QVERIFY(main->exercise(tag));

    main->close();
    QVERIFY(QFile::exists(dir.filePath("SetUp.def")));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
