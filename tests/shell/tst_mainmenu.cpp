/*
 * Qt Test cases for the main menu window, each built through a Program fixture from a screen size
 * and, where given, the text of a SetUp.def settings file. They check the layout geometry, how the
 * chosen theme and each theme's remembered task are restored, changed by keys and written back on
 * exit, how tasks open by Ctrl+F keys, clicks and the two-tick T_NesteSide chain, the hover look,
 * a missing sound file and the focus on the first Enter. openWindow finds which exercise window a
 * step opened. The *_data slots feed rows to the table-driven tests of the same name.
 */
#include "Program.h"

#include "shell/Cursor.h"
#include "shell/ExerciseWindow.h"
#include "shell/TInfo.h"
#include "shell/Widgets.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without it.
class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    void layoutAt1024x768();
    void taskBoxStaysInsideItsPanel_data();
    void taskBoxStaysInsideItsPanel();
    void startsOnTheRememberedTheme();
    void firstStartWithoutSettings();
    void themeKeys_data();
    void themeKeys();
    void ctrlKeysOpenTasks();
    void ctrlF7MarksTheFirstTask();
    void clickOpensTaskAndRemembersIt();
    void hoverLook();
    void nextTaskChain_data();
    void nextTaskChain();
    void exitWritesTheCurrentTheme();
    void missingOpeningSoundIsReported();
    void firstEnterOpensATaskNeverAvslutt_data();
    void firstEnterOpensATaskNeverAvslutt();
};

// Exercise tags follow (theme + 1) × 10 + task index, so theme 0 task 2 is 12 and theme 3 task 1
// is 41; the list covers four themes of four tasks each.
static ExerciseWindow *openWindow(TFMain &main)
{
    // The tags are checked in order, and the first visible window is returned, so the tests expect
    // at most one window open at a time.
    for (int tag : {10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42, 43})
        if (main.exercise(tag)->isVisible())
            return main.exercise(tag);
    // nullptr means no exercise window is showing.
    return nullptr;
}

void TestMainMenu::layoutAt1024x768()
{
    Program p(QSize(1024, 768));
    p.main->show();
    QCOMPARE(p.main->P1->geometry(), QRect(153, 52, 717, 614));
    for (QLabel *caption : p.main->Label)
        QCOMPARE(caption->font().pointSize(), 10);
    // theme panels: d = 7, w = round((645 - 35) / 4) = 152, h = round(0.7 * 135) = 94
    QCOMPARE(p.main->VelgTrening->geometry(), QRect(36, 57, 645, 135));
    QCOMPARE(p.main->PT[0]->geometry(), QRect(7, 37, 152, 94));
    // x = 4 × 7 + 3 × 152 = 484: four gaps and three panel widths come before the fourth panel.
    QCOMPARE(p.main->PT[3]->geometry(), QRect(4 * 7 + 3 * 152, 37, 152, 94));
    QCOMPARE(p.main->Oppg[0]->font().pointSize(), 15);
    // Hjelp sits 4 pixels below Avslutt, whatever height Avslutt takes.
    QCOMPARE(p.main->Hjelp->y(), p.main->Avslutt->y() + p.main->Avslutt->height() + 4);
}

void TestMainMenu::taskBoxStaysInsideItsPanel_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("box");
    // 4:3 and 5:4: Top = round(0.35 × P1 width) fits.
    QTest::newRow("800x600") << QSize(800, 600) << QRect(112, 196, 336, 240);
    // Here P1 is 717 by 614, so the top is round(0.35 × 717) = 251 and the bottom 251 + 307 = 558
    // stays inside 614.
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(143, 251, 430, 307);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QRect(179, 314, 538, 410);
    // Wide: the box ends one row step g above the panel's lower edge,
    // 614 − 307 − 18 = 289 and 864 − 432 − 26 = 406.
    QTest::newRow("1366x768") << QSize(1366, 768) << QRect(191, 289, 574, 307);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(269, 406, 806, 432);
}

void TestMainMenu::taskBoxStaysInsideItsPanel()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, box);
    Program p(screen);
    p.main->show();
    QCOMPARE(p.main->VelgOppg->geometry(), box);
    // The box is in P1's coordinates, so it must lie wholly within P1's own rectangle.
    QVERIFY(QRect(QPoint(), p.main->P1->size()).contains(box));
    QVERIFY(box.top() > p.main->VelgTrening->geometry().bottom());
}

void TestMainMenu::startsOnTheRememberedTheme()
{
    // OppgIndx takes the theme number plus one, so OppgIndx4 holds the remembered task of theme 3.
    Program p(QSize(1024, 768), "SisteTema = 3\r\nOppgIndx4 = 2\r\n");
    p.main->show();
    QCOMPARE(p.main->VelgTreningTag, 3);
    QCOMPARE(p.main->Oppg[0]->text(), QString("Klokka"));
    QVERIFY(p.main->Oppg[2]->marked());
    QVERIFY(!p.main->Oppg[0]->marked());
    // The chosen theme's panel looks pressed in, while the others stay raised.
    QCOMPARE(p.main->PT[3]->frameShadow(), QFrame::Sunken);
    QCOMPARE(p.main->PT[0]->frameShadow(), QFrame::Raised);
}

void TestMainMenu::firstStartWithoutSettings()
{
    Program p(QSize(1024, 768), QByteArray());
    // The missing file is reported while the Program is built, before the window is shown.
    QCOMPARE(p.messages.infos, QStringList{"Kan ikke åpne filen: SetUp.def !"});
    p.main->show();
    // Without settings the menu falls back to theme 1, with no task marked.
    QCOMPARE(p.main->VelgTreningTag, 1);
    QCOMPARE(p.main->Oppg[0]->text(), QString("Ord med bilde"));
    for (TaskLabel *label : p.main->Oppg)
        QVERIFY(!label->marked());
}

void TestMainMenu::themeKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("beeps");
    QTest::newRow("t") << "t" << 2 << 0;
    QTest::newRow("T") << "T" << 2 << 0;
    QTest::newRow("l") << "l" << 0 << 0;
    QTest::newRow("K") << "K" << 3 << 0;
    // A key that names no theme beeps once and leaves the theme from the settings, which is 1.
    QTest::newRow("x beeps") << "x" << 1 << 1;
    QTest::newRow("7 beeps") << "7" << 1 << 1;
}

void TestMainMenu::themeKeys()
{
    QFETCH(QString, text);
    Program p(QSize(1024, 768), "SisteTema = 1\r\nOppgIndx3 = 1\r\n");
    p.main->show();
    // Only the first character is sent, as a Latin-1 key.
    QTest::keyClick(p.main.get(), text.at(0).toLatin1());
    QTEST(p.main->VelgTreningTag, "theme");
    QTEST(p.sound.beeps, "beeps");
    if (p.main->VelgTreningTag == 2) // its remembered task is blue
        QVERIFY(p.main->Oppg[1]->marked());
}

void TestMainMenu::ctrlKeysOpenTasks()
{
    Program p(QSize(1024, 768), "SisteTema = 3\r\n");
    p.main->show();
    QTest::keyClick(p.main.get(), Qt::Key_F2, Qt::ControlModifier);
    // Ctrl+F2 opens the second task of the chosen theme and stores its index, 1, in that theme's
    // OppgIndx.
    QCOMPARE(openWindow(*p.main), p.main->exercise(41));
    QCOMPARE(p.main->OppgIndx4, 1);
    // The window is closed so that openWindow sees nothing left open at the next check.
    p.main->exercise(41)->close();

    QTest::keyClick(p.main.get(), Qt::Key_F5, Qt::ControlModifier); // the hidden fifth label
    QCOMPARE(openWindow(*p.main), nullptr);

    // F1 without Ctrl shows the info window.
    QTest::keyClick(p.main.get(), Qt::Key_F1);
    QVERIFY(p.main->info()->isVisible());
}

void TestMainMenu::ctrlF7MarksTheFirstTask()
{
    Program p(QSize(1024, 768), "SisteTema = 2\r\nOppgIndx1 = 3\r\n");
    p.main->show();
    QTest::keyClick(p.main.get(), Qt::Key_F7, Qt::ControlModifier);
    QCOMPARE(p.main->VelgTreningTag, 0);
    // Ctrl+F7 jumps to theme 0 and overwrites its remembered index 3 with 0. It only marks the
    // task: no timer starts and no window opens.
    QCOMPARE(p.main->OppgIndx1, 0);
    QVERIFY(p.main->Oppg[0]->marked());
    QVERIFY(!p.main->Oppg[3]->marked());
    QVERIFY(!p.main->T_NesteSide->isActive());
    QCOMPARE(openWindow(*p.main), nullptr);
}

void TestMainMenu::clickOpensTaskAndRemembersIt()
{
    Program p(QSize(1024, 768), "SisteTema = 0\r\n");
    p.main->show();
    QTest::mouseClick(p.main->Oppg[2], Qt::LeftButton);
    QCOMPARE(openWindow(*p.main), p.main->exercise(12));
    QCOMPARE(p.main->OppgIndx1, 2);
    QVERIFY(p.main->Oppg[2]->marked());
    // Only the first 21 characters are compared, so anything the title adds after them is left
    // out.
    QCOMPARE(p.main->exercise(12)->windowTitle().left(21), QString("Kvistum 11 - Lese ord"));
}

void TestMainMenu::hoverLook()
{
    Program p;
    p.main->show();
    QVERIFY(p.main->Oppg[1]->transparent());
    // The move goes straight to the label with sendEvent, so no real pointer or window manager is
    // needed.
    QMouseEvent over(QEvent::MouseMove, QPointF(2, 2), p.main->Oppg[1]->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.main->Oppg[1], &over);
    QVERIFY(!p.main->Oppg[1]->transparent());
    QVERIFY(p.main->Oppg[0]->transparent());

    QMouseEvent away(QEvent::MouseMove, QPointF(1, 1), p.main->VelgOppg->mapToGlobal(QPointF(1, 1)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.main->VelgOppg, &away);
    QVERIFY(p.main->Oppg[1]->transparent());
}

void TestMainMenu::nextTaskChain_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("themeAfter");
    // An index of −1 in oppgIndx means that theme's key is absent from the settings.
    QTest::addColumn<int>("openedTag"); // 0: nothing opens
    QTest::addColumn<QList<int>>("oppgIndx");

    QTest::newRow("Lese ord -> Lese setninger") << 0 << 2 << 0 << 13 << QList<int>{3, -1, -1, -1};
    // After the last task of a theme the chain moves to the next theme's first task, leaving 4,
    // one past the end, as the old theme's index.
    QTest::newRow("last reading task -> Ord med bilde") << 0 << 3 << 1 << 20 << QList<int>{4, 0, -1, -1};
    QTest::newRow("Regne 2 -> Klokka") << 2 << 3 << 3 << 40 << QList<int>{-1, -1, 4, 0};
    QTest::newRow("last clock task: nothing") << 3 << 3 << 3 << 0 << QList<int>{-1, -1, -1, 4};
    // A negative remembered index is treated like none, so the chain starts at task 0, tag 10.
    QTest::newRow("odd remembered index from the file") << 0 << -3 << 0 << 10 << QList<int>{0, -1, -1, -1};
}

void TestMainMenu::nextTaskChain()
{
    QFETCH(int, theme);
    QFETCH(int, remembered);
    // Builds the settings as in the row, e.g. theme 2 with remembered 3 gives "SisteTema = 2" and
    // "OppgIndx3 = 3".
    Program p(QSize(1024, 768), QStringLiteral("SisteTema = %1\r\nOppgIndx%2 = %3\r\n")
                                    .arg(theme).arg(theme + 1).arg(remembered).toLatin1());
    p.main->show();
    cursor::busy(); // as the window that handed over leaves it
    // The chain only runs while the timer is enabled, as it is when an exercise window hands back
    // to the menu.
    p.main->T_NesteSide->setEnabled(true);

    p.main->T_NesteSideTimer(); // marks the next task
    QTEST(p.main->VelgTreningTag, "themeAfter");
    QCOMPARE(openWindow(*p.main), nullptr);
    QVERIFY(p.main->T_NesteSide->isActive());

    p.main->T_NesteSideTimer(); // opens it
    QFETCH(int, openedTag);
    QCOMPARE(openWindow(*p.main), openedTag ? p.main->exercise(openedTag) : nullptr);
    QVERIFY(!p.main->T_NesteSide->isActive());
    // Tag goes back to 0 after the second tick, so the next handover starts again at the marking
    // step.
    QCOMPARE(p.main->T_NesteSide->Tag, 0);
    if (!openedTag)
        QVERIFY(!cursor::isBusy()); // no window to set the arrow again: the menu does
    // The busy cursor is cleared so that no later test starts with it.
    cursor::arrow();
    for (TaskLabel *label : p.main->Oppg)
        QCOMPARE(label->marked(), openedTag != 0 && label->Tag == openedTag);
    QFETCH(QList<int>, oppgIndx);
    QCOMPARE((QList<int>{p.main->OppgIndx1, p.main->OppgIndx2, p.main->OppgIndx3, p.main->OppgIndx4}),
             oppgIndx);
}

void TestMainMenu::exitWritesTheCurrentTheme()
{
    Program p(QSize(1024, 768), "SisteTema = 0\r\n");
    p.main->show();
    QTest::keyClick(p.main.get(), 't');
    QSignalSpy closed(p.main.get(), &TFMain::closed);
    // AvsluttClick must emit closed exactly once and write SetUp.def back out.
    p.main->AvsluttClick();
    QCOMPARE(closed.size(), 1);
    QFile file(p.path("SetUp.def"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The written file has 30 CRLF line ends, and it holds the theme chosen by 't' rather than the
    // one read at start.
    QCOMPARE(text.count("\r\n"), 30);
    QVERIFY(text.contains("\r\nSisteTema = 2\r\n"));
}

void TestMainMenu::missingOpeningSoundIsReported()
{
    Program p;
    p.main->Play(p.main->paths().openingSound(), "wait");
    QCOMPARE(p.messages.infos, QStringList{"Finner ikke filen : " + p.path("LydFiler/Open1.wav")});
    // A missing file is reported with its full path, and nothing is handed to the sound player.
    QVERIFY(p.sound.played.isEmpty());
}

void TestMainMenu::firstEnterOpensATaskNeverAvslutt_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("opened"); // the task Enter opens; 0: none, the theme stays chosen
    QTest::newRow("remembered task") << QByteArray("SisteTema = 2\r\nOppgIndx3 = 1\r\n") << 31;
    QTest::newRow("no task remembered") << QByteArray("SisteTema = 3\r\n") << 0;
}

void TestMainMenu::firstEnterOpensATaskNeverAvslutt()
{
    QFETCH(QByteArray, setup);
    QFETCH(int, opened);
    Program p(QSize(1024, 768), setup);
    QSignalSpy closed(p.main.get(), &TFMain::closed);
    p.main->show();
    // The window must be active before QApplication::focusWidget names the widget that will get
    // Enter.
    QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
    QVERIFY(QApplication::focusWidget() != p.main->Avslutt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(closed.count(), 0);
    QVERIFY(p.main->isVisible());
    ExerciseWindow *open = openWindow(*p.main);
    QCOMPARE(open ? open->tag() : 0, opened);
    // Once a task opens, the focus has left the menu, so the Tab checks below would not apply.
    if (open)
        return;
    // With no remembered task, Enter leaves the focus on the chosen theme's panel.
    QCOMPARE(QApplication::focusWidget(), p.main->PT[3]);
    // Tab goes round the themes and tasks and never reaches Avslutt; Alt+A ends.
    for (int i = 0; i < 12; ++i) {
        // Twelve Tabs go round the themes and tasks more than once, so a path through Avslutt
        // would show up.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != p.main->Avslutt);
    }
    QCOMPARE(closed.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(closed.count(), 1); // the button's short press look comes first
}

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
