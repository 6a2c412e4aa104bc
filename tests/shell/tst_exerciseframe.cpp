#include "Program.h"

#include "shell/ExerciseWindow.h"
#include "shell/HelpWindows.h"
#include "shell/TInfo.h"
#include "shell/TMelding01.h"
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
    void siblingKeys();
    void readingLevelKeys_data();
    void readingLevelKeys();
    void handOverToTheNextTask();
    void keyNotUsedShowsOneMessageForTwoSeconds();
    void settingsPanel();
    void infoKeepsItsPage();
};

void TestExerciseFrame::everyTaskHasItsWindow()
{
    Program p;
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
        const bool prints = QList<int>{10, 11, 30, 32, 33}.contains(it.key());
        QCOMPARE(w->Skriv != nullptr, prints);
    }
}

void TestExerciseFrame::layoutRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("letter font 110 on 1024x768") << 110 * (768 / 600.0) << 141;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("152.5") << 152.5 << 152;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("theme panel height 0.7 x 135") << 0.7 * 135 << 94;
}

void TestExerciseFrame::layoutRoundsHalvesToEven()
{
    QFETCH(double, value);
    QTEST(kv::round(value), "rounded");
}

void TestExerciseFrame::frameLayout()
{
    Program p;
    ExerciseWindow *w = p.main->exercise(32);
    w->open();
    QCOMPARE(w->size(), QSize(1024, 768));
    QCOMPARE(w->P1->geometry(), QRect(244, 44, 536, 630));
    QCOMPARE(w->Lukk->pos(), QPoint(4, 4));
    QCOMPARE(w->Endre->y(), w->Lukk->y() + w->Lukk->height() + 4);
    QCOMPARE(w->Skriv->y(), w->Endre->y() + w->Endre->height() + 4);
    QCOMPARE(w->Hjelp->y(), w->Skriv->y() + w->Skriv->height() + 4);
    QVERIFY(!w->P_Endre->isVisible());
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
    p.write("Hjelp/Lese4.hlp", "Les setningene.\r\nTrykk Neste.\r\n");
    ExerciseWindow *w = p.main->exercise(tag);
    w->open();
    QTest::keyClick(w, Qt::Key_F1);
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
    const QList<int> sides = {0, 3, 7};
    const QList<int> pages = {0, 2, 0};
    HelpWindow *help = p.main->helpWindow(2);
    for (int i = 0; i < sides.size(); ++i) {
        help->Side = sides[i];
        help->show();
        QCOMPARE(help->PageControl->currentIndex(), pages[i]);
        help->close();
    }
    QVERIFY(help->memo(0)->toPlainText().contains("Tallbehandling1.hlp"));
    QVERIFY(p.messages.infos.size() == 0); // quietly on the page, no box over the task
}

void TestExerciseFrame::siblingKeys()
{
    Program p(QSize(1024, 768), "SisteTema = 2\r\nOppgIndx3 = 0\r\n");
    ExerciseWindow *numbers = p.main->exercise(30);
    numbers->open();
    QTest::keyClick(numbers, Qt::Key_F1, Qt::ControlModifier); // its own task
    QCOMPARE(p.sound.beeps, 1);
    QVERIFY(numbers->isVisible());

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
    Program p(QSize(1024, 768), "LeseSetn_Nivaa = 7\r\n");
    ExerciseWindow *letters = p.main->exercise(10);
    letters->open();
    QTest::keyClick(letters, Qt::Key(key), Qt::ControlModifier);
    QTEST(p.main->LeseSetn_Nivaa, "level");
    QVERIFY(p.main->exercise(13)->isVisible());
    QVERIFY(!letters->isVisible());
}

void TestExerciseFrame::handOverToTheNextTask()
{
    Program p(QSize(1024, 768), "SisteTema = 0\r\n");
    p.main->show();
    QTest::mouseClick(p.main->Oppg[2], Qt::LeftButton); // "Lese ord"
    ExerciseWindow *words = p.main->exercise(12);
    QVERIFY(words->isVisible());
    QTest::keyClick(words, Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(!words->isVisible());
    QVERIFY(p.main->T_NesteSide->isActive());
    p.main->T_NesteSideTimer();
    p.main->T_NesteSideTimer();
    QVERIFY(p.main->exercise(13)->isVisible());
    QCOMPARE(p.main->OppgIndx1, 3);

    // Outside the first three reading tasks Ctrl+PgDn hands over nothing.
    p.main->exercise(13)->close();
    ExerciseWindow *sentences = p.main->exercise(13);
    sentences->open();
    QTest::keyClick(sentences, Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(sentences->isVisible());
    QVERIFY(!p.main->T_NesteSide->isActive());
}

void TestExerciseFrame::keyNotUsedShowsOneMessageForTwoSeconds()
{
    Program p;
    ExerciseWindow *w = p.main->exercise(40); // the analog clock has no use for Ctrl+F6 and Ctrl+F7
    w->open();
    TMelding01 &melding = *p.melding;
    QTest::keyClick(w, Qt::Key_F6, Qt::ControlModifier);
    QVERIFY(melding.isVisible());
    QVERIFY(melding.Timer1->isActive());
    const int firstTimer = melding.Timer1->timerId();
    QTest::keyClick(w, Qt::Key_F7, Qt::ControlModifier); // again, within the two seconds
    QCOMPARE(melding.Timer1->timerId(), firstTimer); // not restarted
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
    QTest::mouseClick(w->LukkEndre, Qt::LeftButton);
    QVERIFY(!w->P_Endre->isVisible());
}

void TestExerciseFrame::infoKeepsItsPage()
{
    Program p;
    p.write("Hjelp/Info2.hlp", QByteArray("Taster\r\nF1: hjelp\r\n"));
    TInfo *info = p.main->info();
    p.main->HjelpClick();
    QCOMPARE(info->PageControl->currentIndex(), 0);
    info->PageControl->setCurrentIndex(1);
    QTest::keyClick(info, Qt::Key_Escape);
    QVERIFY(!info->isVisible());
    p.main->HjelpClick();
    QCOMPARE(info->PageControl->currentIndex(), 1);
    QCOMPARE(info->memo(1)->toPlainText(), QString("Taster\nF1: hjelp"));
}

QTEST_MAIN(TestExerciseFrame)
#include "tst_exerciseframe.moc"
