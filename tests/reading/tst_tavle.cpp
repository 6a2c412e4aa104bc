/*
 * Tests the letter-board exercise, exercise 11: 29 CaptionPanel buttons in ABC, six to a row. A
 * letter is marked by a click or by typing it, and then sounds a LydFiler/<stem><n>.wav file.
 * Fixture writes variants 1 and 2 for the stems a, b and oe only. EndreClick opens the settings:
 * RG1 sets the case, Farger the colours and Uttale the sound variant. Other tests cover unused
 * keys, switching exercises and printing the board through RecordingPrinters.
 */
#include "Program.h"

#include "reading/LetterSheets.h"
#include "reading/TFTavle.h"
#include "RecordingPrinters.h"
#include "shell/CaptionPanel.h"
#include "shell/TMelding01.h"
#include "shell/TUtskrift.h"
#include "shell/Widgets.h"

#include <QTest>

namespace {

struct Fixture {
    explicit Fixture(QSize screen = QSize(1024, 768)) : p(screen)
    {
        // Only these sounds exist; typing ø plays the "oe" stem, as playAgain shows.
        for (const QString &stem : {"a", "b", "oe"})
            for (const char *n : {"1", "2"})
                p.write(QStringLiteral("LydFiler/%1%2.wav").arg(stem, n), "RIFF");
        w = static_cast<TFTavle *>(p.main->exercise(11));
    }

    void open()
    {
        w->open();
        p.sound.clear();
    }

    QStringList played() const
    {
        QStringList names;
        for (const auto &request : p.sound.played)
            names << request.path.mid(p.dir.path().size() + 1);
        return names;
    }

    Program p;
    TFTavle *w;
};

// The button's Window colour, which is green while the button is marked.
QColor face(const CaptionPanel *button) { return button->palette().color(QPalette::Window); }

} // namespace

class TestTavle : public QObject {
    Q_OBJECT

private slots:
    void layoutAt1024x768();
    void clickThenType();
    void onlyTheLeftButtonMarks();
    void typedNonLetterOnlyUnmarks();
    void playAgain();
    void smallLetters();
    void colours();
    void marksDoNotSurviveAVisit();
    void keysWithoutUse();
    void typingGoesToOpenSettingsPanel();
    void sheetHasNoMarks();
    void printsTheBoardLandscape();
};

void TestTavle::layoutAt1024x768()
{
    Fixture f;
    f.open();
    // Cells are 119×121 on a 127×129 pitch, an 8-pixel gap. Index 7 is row 1, column 1, and index
    // 28 is row 4, column 4, because there are six buttons to a row.
    QCOMPARE(f.w->P1->geometry(), QRect(128, 32, 768, 653));
    QCOMPARE(f.w->ABC[0]->geometry(), QRect(8, 8, 119, 121));
    QCOMPARE(f.w->ABC[7]->geometry(), QRect(8 + 127, 8 + 129, 119, 121)); // row 1, column 1
    QCOMPARE(f.w->ABC[28]->geometry(), QRect(8 + 4 * 127, 8 + 4 * 129, 119, 121)); // Å
    QCOMPARE(f.w->ABC[0]->font().pointSize(), 44);
    QCOMPARE(f.w->ABC[16]->caption(), "Q");
}

void TestTavle::clickThenType()
{
    Fixture f;
    f.open();
    // Pressing marks the button (green and sunken) but plays nothing. The sound comes on release.
    f.w->ABC01MouseDown(0);
    QCOMPARE(f.w->marked(), 0);
    QCOMPARE(face(f.w->ABC[0]), QColor(0, 255, 0));
    QCOMPARE(f.w->ABC[0]->frameShadow(), QFrame::Sunken);
    QVERIFY(f.played().isEmpty()); // the sound comes on release
    f.w->ABC01MouseUp(0);
    QCOMPARE(f.played(), QStringList{"LydFiler/a1.wav"});
    // Typing another letter unmarks the first button, restoring the Button colour and the raised
    // frame, then marks and sounds the new one.
    QTest::keyClicks(f.w, QStringLiteral("b"));
    QVERIFY(!f.w->isMarked(0));
    QCOMPARE(face(f.w->ABC[0]), f.w->palette().color(QPalette::Button));
    QCOMPARE(f.w->ABC[0]->frameShadow(), QFrame::Raised);
    QCOMPARE(f.w->marked(), 1);
    QCOMPARE(f.played(), (QStringList{"LydFiler/a1.wav", "LydFiler/b1.wav"}));
}

// Only the left button marks and sounds a letter: the right or middle one
// (a context-menu habit) leaves the board as it was.
void TestTavle::onlyTheLeftButtonMarks()
{
    Fixture f;
    f.open();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(f.w->ABC[1], button);
        QCOMPARE(f.w->marked(), -1);
        QCOMPARE(f.w->ABC[1]->frameShadow(), QFrame::Raised);
    }
    QVERIFY(f.played().isEmpty());
    QTest::mouseClick(f.w->ABC[1], Qt::LeftButton);
    QCOMPARE(f.w->marked(), 1);
    QCOMPARE(f.played(), QStringList{"LydFiler/b1.wav"});
    // Nor does a right click take the mark from the marked letter.
    QTest::mouseClick(f.w->ABC[0], Qt::RightButton);
    QCOMPARE(f.w->marked(), 1);
    QCOMPARE(f.played().size(), 1);
}

void TestTavle::typedNonLetterOnlyUnmarks()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.w, QStringLiteral("e"));
    f.p.sound.clear();
    // A typed digit clears the mark silently, with no beep.
    QTest::keyClicks(f.w, QStringLiteral("1"));
    QCOMPARE(f.w->marked(), -1);
    QVERIFY(f.played().isEmpty());
    QCOMPARE(f.p.sound.beeps, 0);
}

void TestTavle::playAgain()
{
    Fixture f;
    f.open();
    // F2 with nothing marked plays nothing. After ø is marked and Uttale is set to item 1, F2
    // replays ø with variant 2.
    QTest::keyClick(f.w, Qt::Key_F2);
    QVERIFY(f.played().isEmpty());
    QTest::keyClicks(f.w, QStringLiteral("ø"));
    f.w->EndreClick();
    f.w->Uttale->item(1)->click();
    f.w->LukkEndreClick();
    QTest::keyClick(f.w, Qt::Key_F2);
    QCOMPARE(f.played(), (QStringList{"LydFiler/oe1.wav", "LydFiler/oe2.wav"}));
}

void TestTavle::smallLetters()
{
    Fixture f;
    f.open();
    f.w->EndreClick();
    // RG1 item 1 sets StoreBokstaver to 0 and lowercases the captions. A typed capital "A" still
    // marks button 0.
    f.w->RG1->item(1)->click();
    QCOMPARE(f.p.main->StoreBokstaver, 0);
    QCOMPARE(f.w->ABC[26]->caption(), "æ");
    f.w->LukkEndreClick();
    QTest::keyClicks(f.w, QStringLiteral("A"));
    QCOMPARE(f.w->marked(), 0);
    QCOMPARE(f.w->ABC[0]->caption(), "a");
    f.w->close();
    f.w->open();
    QCOMPARE(f.w->ABC[28]->caption(), "å"); // the setting holds on the next visit
}

void TestTavle::colours()
{
    Fixture f;
    f.open();
    for (const CaptionPanel *button : f.w->ABC)
        QCOMPARE(button->textColour(), QColor(Qt::red));
    // All captions start red. Farger item 1 sets KonsonantBlaa to 1: Q (16) and W (22) turn blue,
    // while Y (24), Å (28) and A (0) stay red.
    f.w->EndreClick();
    f.w->Farger->item(1)->click();
    QCOMPARE(f.p.main->KonsonantBlaa, 1);
    const QList<std::pair<int, QColor>> cases{{16, Qt::blue}, {22, Qt::blue}, {24, Qt::red}, {28, Qt::red}, {0, Qt::red}};
    for (const auto &[k, colour] : cases)
        QCOMPARE(f.w->ABC[k]->textColour(), colour);
}

void TestTavle::marksDoNotSurviveAVisit()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.w, QStringLiteral("q"));
    QCOMPARE(f.w->marked(), 16);
    // A settings change keeps the mark; closing and reopening clears it.
    f.w->EndreClick();
    f.w->RG1->item(1)->click();
    QCOMPARE(f.w->marked(), 16); // a settings change keeps it
    f.w->close();
    f.w->open();
    QCOMPARE(f.w->marked(), -1);
    QCOMPARE(f.w->ABC[16]->frameShadow(), QFrame::Raised);
}

void TestTavle::keysWithoutUse()
{
    Fixture f;
    f.open();
    // PageDown and keypad 3 open the melding box. Ctrl+F2 names this exercise and only beeps.
    // Ctrl+F1 hides this window and shows exercise 10.
    QTest::keyClick(f.w, Qt::Key_PageDown);
    QVERIFY(f.p.melding->isVisible());
    f.p.melding->close();
    QTest::keyClick(f.w, Qt::Key_3, Qt::KeypadModifier);
    QVERIFY(f.p.melding->isVisible());
    QTest::keyClick(f.w, Qt::Key_F2, Qt::ControlModifier); // this task
    QCOMPARE(f.p.sound.beeps, 1);
    QTest::keyClick(f.w, Qt::Key_F1, Qt::ControlModifier);
    QVERIFY(!f.w->isVisible());
    QVERIFY(f.p.main->exercise(10)->isVisible());
}

void TestTavle::typingGoesToOpenSettingsPanel()
{
    Fixture f;
    f.open();
    f.w->EndreClick();
    // While the settings panel is open, typed letters neither mark nor sound anything.
    QTest::keyClicks(f.w, QStringLiteral("k"));
    QCOMPARE(f.w->marked(), -1);
    QVERIFY(f.played().isEmpty());
}

void TestTavle::sheetHasNoMarks()
{
    Fixture f;
    f.open();
    f.w->EndreClick();
    f.w->RG1->item(1)->click();
    f.w->Farger->item(1)->click();
    f.w->LukkEndreClick();
    QTest::keyClicks(f.w, QStringLiteral("w"));
    // sheet() gives the captions and colours as currently set, without the mark: "w" is lower case
    // and blue, "ø" is red.
    const QList<reading::BoardCell> cells = f.w->sheet();
    QCOMPARE(cells.size(), 29);
    QCOMPARE(cells.at(22).caption, "w");
    QCOMPARE(cells.at(22).colour, QColor(Qt::blue));
    QCOMPARE(cells.at(27).caption, "ø");
    QCOMPARE(cells.at(27).colour, QColor(Qt::red));
}

// One page only: the frame's page choice is off, and the job is landscape.
void TestTavle::printsTheBoardLandscape()
{
    Fixture f;
    f.open();
    // Skriv opens Utskrift1 with its RG1 disabled and focus on OK. OK records one job and hides
    // the dialog.
    f.w->Skriv->click();
    QVERIFY(f.w->Utskrift1->isVisible());
    QVERIFY(!f.w->Utskrift1->RG1->isEnabled());
    QCOMPARE(f.w->focusWidget(), f.w->Utskrift1->OK);
    f.w->Utskrift1->OK->click();
    QCOMPARE(f.p.printers.jobs.size(), 1);
    const RecordingPrinters::Job &job = f.p.printers.jobs.first();
    QCOMPARE(job.orientation, QPageLayout::Landscape);
    QVERIFY(job.page.width() > job.page.height());
    QVERIFY(f.w->Utskrift1->isHidden());
}

QTEST_MAIN(TestTavle)
#include "tst_tavle.moc"
