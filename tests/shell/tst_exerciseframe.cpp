/*
 * Drives the exercise windows' shared frame through the Program fixture, which each test builds
 * with an optional screen size and settings text, and which records messages (p.messages) and
 * beeps (p.sound). Windows are fetched from p.main by two-digit task tag and opened; the test then
 * sends keys or clicks and checks visibility, geometry, help and info pages, the message window
 * and which window holds the keyboard. The tens digit of a tag is its theme, so tag / 10 - 1 picks
 * that theme's help window: 13 gives 0, 23 gives 1, 31 gives 2 and 40 gives 3. Help texts are
 * written with p.write before the window that reads them opens.
 */
#include "Program.h"

#include "shell/ExerciseWindow.h"
#include "shell/HelpWindows.h"
#include "shell/TInfo.h"
#include "shell/TMelding01.h"
#include "shell/TUtskrift.h"
#include "shell/Widgets.h"
#include "platform/Rounding.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

class TestExerciseFrame : public QObject {
    Q_OBJECT

private slots:
    void everyTaskHasItsWindow();
    void layoutRoundsHalvesToEven_data();
    void layoutRoundsHalvesToEven();
    void frameLayout();
    void escClosesAndHelpGoesWithIt();
    void helpOpensOnTheTaskPage_data();
    void helpOpensOnTheTaskPage();
    void escInHelpClosesOnlyHelp();
    void openHelpKeepsItsPage();
    void missingHelpTextIsShownOnThePage();
    void hugeHelpTextIsCut();
    void siblingKeys();
    void readingLevelKeys_data();
    void readingLevelKeys();
    void handOverToTheNextTask();
    void keyNotUsedShowsOneMessageForTwoSeconds();
    void settingsPanel();
    void infoKeepsItsPage();
    void infoShowsItsGeneralText();
    void ctrlEscClosesEveryWindowAsEsc();
    void buttonsGrowAbove768Lines_data();
    void buttonsGrowAbove768Lines();
    void helpAndInfoTakeTheKeyboard();
    void closingGivesTheKeyboardBack();
};

namespace {

// The sixteen task tags, four per theme; only ctrlEscClosesEveryWindowAsEsc walks them all.
const QList<int> AllTasks = {10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42, 43};

} // namespace

void TestExerciseFrame::everyTaskHasItsWindow()
{
    Program p;
    // The class each tag must build, checked by its meta-object name so a window made by the wrong
    // class fails even if it looks right.
    const QMap<int, QString> classes = {
        {10, "TFBokstav"},   {11, "TFTavle"},        {12, "TFLeseOrd"},    {13, "TFLeseSetn"},
        {20, "TFSkriveOrd"}, {21, "TfrmSkrivOrd_1"}, {22, "TFSkriveSetn"}, {23, "TFOrdtest"},
        {30, "TFTallene"},   {31, "THvorMange"},     {32, "TRegne1"},      {33, "TRegne2"},
        {40, "TAnalog"},     {41, "TDigital"},       {42, "TFAnaDigi"},    {43, "TFAnaDigi2"}};
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        ExerciseWindow *w = p.main->exercise(it.key());
        QVERIFY(w);
        QCOMPARE(QString(w->metaObject()->className()), it.value());
        QVERIFY(w->windowTitle().startsWith("Kvistum 11 - "));
        // Only these five tasks carry a print button; every other window must leave Skriv null.
        const bool prints = QList<int>{10, 11, 30, 32, 33}.contains(it.key());
        QCOMPARE(w->Skriv != nullptr, prints);
    }
}

void TestExerciseFrame::layoutRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // 110 * 1.28 = 140.8, which is no tie and rounds up to 141; the rows after it are exact
    // halves.
    QTest::newRow("letter font 110 on 1024x768") << 110 * (768 / 600.0) << 141;
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, 152.5 gives 152 and -2.5 gives -2,
    // where rounding half away from zero would give 3, 4, 153 and -3.
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("152.5") << 152.5 << 152;
    QTest::newRow("-2.5") << -2.5 << -2;
    // 0.7 * 135 is about 94.5 and must come out 94.
    QTest::newRow("theme panel height 0.7 x 135") << 0.7 * 135 << 94;
}

void TestExerciseFrame::layoutRoundsHalvesToEven()
{
    QFETCH(double, value);
    QTEST(kv::round(value), "rounded");
}

namespace {

// The frame alone, with a print button, as a printing window starts.
class FrameOnly : public ExerciseWindow {
public:
    // Tag 32 is a printing task, and the added print button lets frameLayout check the full stack
    // of four buttons.
    explicit FrameOnly(TFMain &main) : ExerciseWindow(main, 32) { addPrintButton(); }
};

} // namespace

void TestExerciseFrame::frameLayout()
{
    Program p;
    auto *w = new FrameOnly(*p.main);
    w->open();
    // On the default screen the frame fills 1024 x 768, with the work panel P1 in a fixed
    // rectangle and the buttons stacked down the left edge 4 px apart.
    QCOMPARE(w->size(), QSize(1024, 768));
    QCOMPARE(w->P1->geometry(), QRect(244, 44, 536, 630));
    QCOMPARE(w->Lukk->pos(), QPoint(4, 4));
    QCOMPARE(w->Endre->y(), w->Lukk->y() + w->Lukk->height() + 4);
    QCOMPARE(w->Skriv->y(), w->Endre->y() + w->Endre->height() + 4);
    QCOMPARE(w->Hjelp->y(), w->Skriv->y() + w->Skriv->height() + 4);
    QVERIFY(!w->P_Endre->isVisible());
    // The settings panel stays hidden until Endre is clicked, then lies over the button column
    // from Lukk's corner.
    w->EndreClick();
    QVERIFY(w->P_Endre->isVisible());
    QCOMPARE(w->P_Endre->pos(), w->Lukk->pos());
}

void TestExerciseFrame::escClosesAndHelpGoesWithIt()
{
    Program p;
    ExerciseWindow *w = p.main->exercise(13);
    w->open();
    w->HjelpClick();
    QVERIFY(p.main->helpWindow(0)->isVisible());
    // Esc on the task must take its open help window with it; Ctrl+Esc then closes the task as
    // well.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(!p.main->helpWindow(0)->isVisible());

    w->open();
    QTest::keyClick(w, Qt::Key_Escape, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
}

void TestExerciseFrame::helpOpensOnTheTaskPage_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("page");
    QTest::newRow("read sentences") << 13 << "Lese setninger";
    QTest::newRow("word test") << 23 << "Ordtest";
    QTest::newRow("how many") << 31 << "Hvor mange ?";
    QTest::newRow("clock") << 40 << "Klokka";
}

void TestExerciseFrame::helpOpensOnTheTaskPage()
{
    QFETCH(int, tag);
    Program p;
    // Written before the window opens; only tag 13 checks it, on memo 3, with CRLF turned into
    // plain newlines and the last line break dropped.
    p.write("Hjelp/Lese4.hlp", "Les setningene.\r\nTrykk Neste.\r\n");
    ExerciseWindow *w = p.main->exercise(tag);
    w->open();
    QTest::keyClick(w, Qt::Key_F1);
    // The page that F1 opens must be the one titled for the task in that theme's help window.
    HelpWindow *help = p.main->helpWindow(tag / 10 - 1);
    QVERIFY(help->isVisible());
    QTEST(help->PageControl->tabText(help->PageControl->currentIndex()), "page");
    if (tag == 13)
        QCOMPARE(help->memo(3)->toPlainText(), QString("Les setningene.\nTrykk Neste."));
}

void TestExerciseFrame::escInHelpClosesOnlyHelp()
{
    Program p;
    ExerciseWindow *w = p.main->exercise(20);
    w->open();
    w->HjelpClick();
    HelpWindow *help = p.main->helpWindow(1);
    // Esc reaches the help through its text memo, as when the pupil reads there, and must leave
    // the task open.
    QTest::keyClick(help->memo(0), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(w->isVisible());
}

void TestExerciseFrame::openHelpKeepsItsPage()
{
    Program p;
    ExerciseWindow *w = p.main->exercise(12);
    w->open();
    w->HjelpClick();
    HelpWindow *help = p.main->helpWindow(0);
    // Help for task 12 opens on page 2; F1 while help is open keeps the page the pupil chose, and
    // only after a close does help reopen on the task's page.
    QCOMPARE(help->PageControl->currentIndex(), 2);
    help->PageControl->setCurrentIndex(0); // the pupil looks at another page
    QTest::keyClick(w, Qt::Key_F1);        // help again while it is open
    QCOMPARE(help->PageControl->currentIndex(), 0);
    help->close();
    QTest::keyClick(w, Qt::Key_F1);        // after a close it opens on the task's page
    QCOMPARE(help->PageControl->currentIndex(), 2);
}

void TestExerciseFrame::missingHelpTextIsShownOnThePage()
{
    Program p;
    // Each Side value is shown in turn and must land on the page beside it: 0 and 7 both give page
    // 0, and 3 gives page 2.
    const QList<int> sides = {0, 3, 7};
    const QList<int> pages = {0, 2, 0};
    HelpWindow *help = p.main->helpWindow(2);
    for (int i = 0; i < sides.size(); ++i) {
        help->Side = sides[i];
        help->show();
        QCOMPARE(help->PageControl->currentIndex(), pages[i]);
        help->close();
    }
    // With no help files written, the missing file's name appears on the page itself, and no
    // message is raised.
    QVERIFY(help->memo(0)->toPlainText().contains("Tallbehandling1.hlp"));
    QVERIFY(p.messages.infos.size() == 0); // quietly on the page, no box over the task
}

// A help text of 200 000 lines would take the page seconds to lay out at
// every opening: the page shows its beginning and says the rest is left out.
void TestExerciseFrame::hugeHelpTextIsCut()
{
    Program p;
    QByteArray text;
    // About 27 to 32 bytes a line, some 6 MB in all, against fewer than 70 000 characters shown.
    for (int i = 0; i < 200000; ++i)
        text += "Linje " + QByteArray::number(i) + " av hjelpeteksten.\r\n";
    p.write("Hjelp/Lese1.hlp", text);
    HelpWindow *help = p.main->helpWindow(0);
    help->show();
    const QString shown = help->memo(0)->toPlainText();
    QVERIFY2(shown.size() < 70000, qPrintable(QString::number(shown.size())));
    // The cut keeps whole lines from the start, in CRLF-free form, and ends with the note that the
    // rest is left out.
    QVERIFY(shown.startsWith("Linje 0 av hjelpeteksten.\nLinje 1 av"));
    QVERIFY(shown.endsWith("(Hjelpeteksten er for lang; resten vises ikke.)"));
    QVERIFY(p.messages.infos.isEmpty());
}

void TestExerciseFrame::siblingKeys()
{
    // Ctrl+F1 on task 30 asks for the task already open, so the window stays and beeps once.
    Program p(QSize(1024, 768), "SisteTema = 2\r\nOppgIndx3 = 0\r\n");
    ExerciseWindow *numbers = p.main->exercise(30);
    numbers->open();
    QTest::keyClick(numbers, Qt::Key_F1, Qt::ControlModifier); // its own task
    QCOMPARE(p.sound.beeps, 1);
    QVERIFY(numbers->isVisible());

    // Ctrl+F3 moves sideways to task 32, and OppgIndx3 keeps the 0 read from the settings.
    QTest::keyClick(numbers, Qt::Key_F3, Qt::ControlModifier);
    QVERIFY(!numbers->isVisible());
    QVERIFY(p.main->exercise(32)->isVisible());
    QCOMPARE(p.main->OppgIndx3, 0); // going sideways leaves the remembered task alone
}

void TestExerciseFrame::readingLevelKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("level");
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << 0;
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << 1;
}

void TestExerciseFrame::readingLevelKeys()
{
    QFETCH(int, key);
    // Level 7 comes from the settings so that the 0 or 1 checked below can only come from the key.
    Program p(QSize(1024, 768), "LeseSetn_Nivaa = 7\r\n");
    ExerciseWindow *letters = p.main->exercise(10);
    letters->open();
    // Ctrl+F4 and Ctrl+F5 from the letter task open reading sentences (13) at level 0 or 1 and
    // close the letter window.
    QTest::keyClick(letters, Qt::Key(key), Qt::ControlModifier);
    QTEST(p.main->LeseSetn_Nivaa, "level");
    QVERIFY(p.main->exercise(13)->isVisible());
    QVERIFY(!letters->isVisible());
}

void TestExerciseFrame::handOverToTheNextTask()
{
    Program p(QSize(1024, 768), "SisteTema = 0\r\n");
    p.main->show();
    // With SisteTema 0, the third task button of the menu opens task 12.
    QTest::mouseClick(p.main->Oppg[2], Qt::LeftButton); // "Lese ord"
    ExerciseWindow *words = p.main->exercise(12);
    QVERIFY(words->isVisible());
    QTest::keyClick(words, Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(!words->isVisible());
    QVERIFY(p.main->T_NesteSide->isActive());
    // The timer slot is called twice by hand instead of waiting; after that, task 13 is open and
    // OppgIndx1 records 3.
    p.main->T_NesteSideTimer();
    p.main->T_NesteSideTimer();
    QVERIFY(p.main->exercise(13)->isVisible());
    QCOMPARE(p.main->OppgIndx1, 3);

    // Outside the first three reading tasks Ctrl+PgDn hands over nothing.
    p.main->exercise(13)->close();
    ExerciseWindow *sentences = p.main->exercise(13);
    sentences->open();
    // From task 13, Ctrl+PgDn neither closes the window nor starts T_NesteSide.
    QTest::keyClick(sentences, Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(sentences->isVisible());
    QVERIFY(!p.main->T_NesteSide->isActive());
}

void TestExerciseFrame::keyNotUsedShowsOneMessageForTwoSeconds()
{
    Program p;
    // The analog clock is used here because it has no use for Ctrl+F6 or Ctrl+F7.
    ExerciseWindow *w = p.main->exercise(40); // the analog clock has no use for Ctrl+F6 and Ctrl+F7
    w->open();
    TMelding01 &melding = *p.melding;
    QTest::keyClick(w, Qt::Key_F6, Qt::ControlModifier);
    QVERIFY(melding.isVisible());
    QVERIFY(melding.Timer1->isActive());
    const int firstTimer = melding.Timer1->timerId();
    QTest::keyClick(w, Qt::Key_F7, Qt::ControlModifier); // again, within the two seconds
    // The same timer id shows that the second key left the first timer running, so the message
    // still hides two seconds after the first press.
    QCOMPARE(melding.Timer1->timerId(), firstTimer); // not restarted
    // The slot is called by hand in place of waiting the two seconds.
    melding.Timer1Timer(); // two seconds after the first press
    QVERIFY(!melding.isVisible());
    QVERIFY(!melding.Timer1->isActive());
}

void TestExerciseFrame::settingsPanel()
{
    Program p;
    ExerciseWindow *w = p.main->exercise(31);
    w->open();
    w->EndreClick();
    QVERIFY(w->P_Endre->isVisible());
    // LukkEndre inside the panel hides it again.
    QTest::mouseClick(w->LukkEndre, Qt::LeftButton);
    QVERIFY(!w->P_Endre->isVisible());
}

void TestExerciseFrame::infoKeepsItsPage()
{
    Program p;
    // Info2.hlp is shown on page 1, the page the test switches to.
    p.write("Hjelp/Info2.hlp", QByteArray("Taster\r\nF1: hjelp\r\n"));
    TInfo *info = p.main->info();
    p.main->HjelpClick();
    QCOMPARE(info->PageControl->currentIndex(), 0);
    info->PageControl->setCurrentIndex(1);
    // Esc hides the info window; the next HjelpClick must bring it back on page 1, not page 0.
    QTest::keyClick(info, Qt::Key_Escape);
    QVERIFY(!info->isVisible());
    p.main->HjelpClick();
    QCOMPARE(info->PageControl->currentIndex(), 1);
    QCOMPARE(info->memo(1)->toPlainText(), QString("Taster\nF1: hjelp"));
}

void TestExerciseFrame::infoShowsItsGeneralText()
{
    Program p;
    // Info1.hlp is shown on page 0, the page info opens on the first time.
    p.write("Hjelp/Info1.hlp", QByteArray("Kvistum er et program\r\nfor nybegynnere.\r\n"));
    p.main->HjelpClick();
    TInfo *info = p.main->info();
    QCOMPARE(info->PageControl->currentIndex(), 0);
    QPlainTextEdit *memo = info->memo(0);
    QVERIFY(memo->isVisible());
    // The memo must be laid out with real room, not merely hold the text.
    QVERIFY(memo->width() > 200 && memo->height() > 200);
    QCOMPARE(memo->toPlainText(), QString("Kvistum er et program\nfor nybegynnere."));
}

void TestExerciseFrame::ctrlEscClosesEveryWindowAsEsc()
{
    Program p;
    for (int tag : AllTasks) {
        // Task 22 is skipped: it takes Ctrl+Esc and does nothing with it.
        if (tag == 22)
            continue; // Write sentences takes Ctrl+Esc and does nothing with it
        ExerciseWindow *w = p.main->exercise(tag);
        w->open();
        w->HjelpClick();
        QTest::keyClick(w, Qt::Key_Escape, Qt::ControlModifier);
        QVERIFY2(!w->isVisible(), qPrintable(QString::number(tag)));
        // The help window opened for each task must close along with it.
        QVERIFY2(!p.main->helpWindow(tag / 10 - 1)->isVisible(), qPrintable(QString::number(tag)));
    }
}

void TestExerciseFrame::buttonsGrowAbove768Lines_data()
{
    QTest::addColumn<QSize>("screen");
    // Scale against 800 x 600: 1024 x 768 keeps the same sizes, 1920 x 1080 grows by 1080 / 768 =
    // 1.40625, and 2560 x 1536 grows by 2.
    QTest::addColumn<double>("factor"); // against the buttons on 800 x 600
    QTest::newRow("1024x768 keeps the design") << QSize(1024, 768) << 1.0;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1080 / 768.0;
    QTest::newRow("2560x1536") << QSize(2560, 1536) << 2.0;
}

void TestExerciseFrame::buttonsGrowAbove768Lines()
{
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    const auto buttons = [](ExerciseWindow *w) {
        // Both lists are built the same way, so index i is the same button in both windows; the
        // loop below skips buttons a window lacks.
        return QList<QPushButton *>{w->Lukk, w->Endre, w->Skriv, w->Hjelp, w->Les, w->Neste, w->LukkEndre};
    };
    Program small(QSize(800, 600));
    Program large(screen);
    for (int tag : {10, 12, 20, 31, 33, 40}) {
        ExerciseWindow *a = small.main->exercise(tag);
        ExerciseWindow *b = large.main->exercise(tag);
        a->open();
        b->open();
        // Only windows with a print frame are checked for it; the large window's frame is taken to
        // exist when the small one's does.
        if (TUtskrift *fa = a->Utskrift1) {
            // The print frame grows with its buttons: texts, fields and margins.
            TUtskrift *fb = b->Utskrift1;
            // At 1920 x 1080, 220 * 1.40625 = 309.375, so the printer name field is 309 px wide.
            QCOMPARE(fb->PrinterName->width(), kv::round(220 * factor));
            QVERIFY(qAbs(fb->RG1->font().pointSizeF() / fa->RG1->font().pointSizeF() - factor) < 0.01);
            QVERIFY(qAbs(fb->Label2->font().pointSizeF() / fa->Label2->font().pointSizeF() - factor) < 0.1);
            QVERIFY(fb->sizeHint().width() >= 0.8 * factor * fa->sizeHint().width());
            QVERIFY(fb->sizeHint().height() >= 0.7 * factor * fa->sizeHint().height());
        }
        const auto as = buttons(a), bs = buttons(b);
        for (int i = 0; i < as.size(); ++i) {
            if (!as[i])
                continue;
            const QString what = QStringLiteral("%1 %2").arg(tag).arg(as[i]->text());
            // Icons scale from 24 px: 33.75 rounds to 34 at 1920 x 1080 and to 48 at 2560 x 1536.
            QCOMPARE(bs[i]->iconSize().width(), kv::round(24 * factor));
            const double fontRatio = bs[i]->font().pointSizeF() / as[i]->font().pointSizeF();
            QVERIFY2(qAbs(fontRatio - factor) < 0.01, qPrintable(what));
            if (as[i] == a->LukkEndre)
                continue; // sized by its panel's layout
            // The frame around text and glyph keeps its few pixels.
            QVERIFY2(bs[i]->height() >= 0.85 * factor * as[i]->height(), qPrintable(what));
            // The width may fall 3 px short of an exact scale, and the height 15 %, because the
            // frame around the text and glyph keeps its few pixels.
            QVERIFY2(bs[i]->width() >= factor * as[i]->width() - 3, qPrintable(what));
            // At factor 1 the buttons match the 800 x 600 ones pixel for pixel.
            if (factor == 1.0)
                QCOMPARE(bs[i]->size(), as[i]->size());
        }
    }
    // The main menu's buttons grow alike.
    large.main->show();
    small.main->show();
    // The main menu's Avslutt button follows the same icon and height rule as the frame's buttons.
    QCOMPARE(large.main->Avslutt->iconSize().width(), kv::round(24 * factor));
    QVERIFY(large.main->Avslutt->height() >= 0.85 * factor * small.main->Avslutt->height());
}

void TestExerciseFrame::helpAndInfoTakeTheKeyboard()
{
    // Offscreen, as on a kiosk desktop, no window manager moves the keyboard.
    Program p;
    p.main->show();
    p.main->activateWindow();
    // QTRY retries until activation arrives through the event loop, since showing a window does
    // not make it active at once.
    QTRY_COMPARE(QApplication::activeWindow(), p.main.get());
    ExerciseWindow *w = p.main->exercise(12);
    w->open();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QTest::keyClick(w, Qt::Key_F1);
    HelpWindow *help = p.main->helpWindow(0);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    // The pupil clicks the task and asks for help again while it is open.
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    // F1 on a task whose help is already open must hand the keyboard back to the help.
    QTest::keyClick(w, Qt::Key_F1);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    // The key goes to whatever widget holds focus, so it shows where the keyboard really is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // only the help goes
    QVERIFY(!help->isVisible());
    QVERIFY(w->isVisible());
    w->close();

    // The same for the information window of the menu.
    p.main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), p.main.get());
    p.main->HjelpClick();
    QTRY_COMPARE(QApplication::activeWindow(), p.main->info());
    p.main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), p.main.get());
    QTest::keyClick(p.main.get(), Qt::Key_F1);
    QTRY_COMPARE(QApplication::activeWindow(), p.main->info());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!p.main->info()->isVisible());
    // Neither F1 on the menu nor Esc in the info window is a refused key, so no beep is heard.
    QCOMPARE(p.sound.beeps, 0);
}

void TestExerciseFrame::closingGivesTheKeyboardBack()
{
    Program p;
    p.main->show();
    p.main->activateWindow();
    ExerciseWindow *w = p.main->exercise(12);
    w->open();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QTest::keyClick(w, Qt::Key_F1);
    HelpWindow *help = p.main->helpWindow(0);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // After the help closes the keyboard returns to the task, and after the task closes it returns
    // to the menu.
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), p.main.get());

    // A sibling task opened in the window's place keeps the keyboard.
    w->open();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    // Ctrl+F2 from task 12 opens its sibling 11 in its place.
    QTest::keyClick(w, Qt::Key_F2, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::activeWindow(), p.main->exercise(11));
    // A short wait, then a recheck, so the active window must stay on task 11 and not pass back to
    // the menu.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), p.main->exercise(11));
}

QTEST_MAIN(TestExerciseFrame)
#include "tst_exerciseframe.moc"
