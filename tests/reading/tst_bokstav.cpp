/*
 * Drives the letters exercise window, TFBokstav, through a test Program. The Program holds written
 * content files, a sound recorder (played, beeps), a printer recorder (jobs) and an info message
 * list. Each Fixture writes a letter list, two pictures and stub sound files, builds the exercise
 * windows and takes exercise 10. A page change goes through a 20 ms timer. settle() fires that
 * timer's slot at once, so the tests call it after each step that asks for a page. The tests cover
 * layout, paging and wrap-around, typed letters, the letter row, colours and case, sounds, broken
 * or short files, and printing single or all pages.
 */
#include "ContentFiles.h"
#include "Program.h"

#include "app/ExerciseWindows.h"
#include "reading/FrameShape.h"
#include "reading/LetterSheets.h"
#include "reading/TFBokstav.h"
#include "reading/TFTavle.h"
#include "shell/CaptionPanel.h"
#include "shell/PictureBox.h"
#include "shell/Timer.h"
#include "shell/TUtskrift.h"
#include "shell/Widgets.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// 28 letters with no Q, so R is index 16, Z 24, Æ 25, Ø 26 and Å 27, the indices the tests below
// rely on.
const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVWXYZÆØÅ");

// "LeseBokst.txt" with the first `pages` letters of the window's alphabet,
// each with a word, a picture and a sound code (UTF-8 with a mark, CRLF).
QByteArray letterFile(int pages)
{
    QStringList lines;
    for (int k = 0; k < pages; ++k) {
        const QString letter = Alphabet.at(k);
        // Even pages (A, C, …) get the wide picture and odd ones (B, D, …) the tall one. The
        // fourth field, the lower-case letter, is the sound code, so M's word sound is
        // OrdListe/ordm.wav.
        lines << QStringLiteral("%1;%1ord;%2;%3").arg(letter, k % 2 ? "hoy.svg" : "bred.svg", letter.toLower());
    }
    return testfiles::listFile(lines);
}

using testfiles::svg;

// A program whose letters window was made on `file` (none: no file at all).
struct Fixture {
    // The default is the full 28-letter file on a 1024×768 screen.
    explicit Fixture(const QByteArray &file = letterFile(28), QSize screen = QSize(1024, 768))
        : p(screen, QByteArray("SisteTema = 1\r\n"), false)
    {
        // A null array writes no file at all, while QByteArray("") writes an empty one;
        // missingFile and emptyFileBeepsEverywhere depend on this difference.
        if (!file.isNull())
            p.write(QStringLiteral("LeseBokst.txt"), file);
        // 40×20 is wide and 20×40 tall, giving aspect 0.5 for the tall picture.
        p.write(QStringLiteral("Figurer/bred.svg"), svg(40, 20));
        p.write(QStringLiteral("Figurer/hoy.svg"), svg(20, 40));
        // Every letter and word sound the pages ask for.
        for (const QString &stem : {"a", "k", "m", "ae", "oe", "aa"})
            for (const char *n : {"1", "2"})
                p.write(QStringLiteral("LydFiler/%1%2.wav").arg(stem, n), "RIFF");
        // The sound files are 4-byte stubs, because only their paths are checked.
        p.write(QStringLiteral("OrdListe/ordm.wav"), "RIFF");
        createExerciseWindows(*p.main);
        // Exercise 10 is expected to be the letters window; the cast assumes that.
        w = static_cast<TFBokstav *>(p.main->exercise(10));
    }

    void open()
    {
        w->open();
        // Sounds and messages from opening are cleared, so each test counts only what it causes
        // itself.
        p.sound.clear();
        p.messages.clear();
    }

    // Skriv, "Alle sidene", OK, and `ticks` sheets printed.
    void printAll(int ticks)
    {
        w->Skriv->click();
        // Item 1 of RG1 means all pages.
        w->Utskrift1->RG1->setItemIndex(1);
        w->Utskrift1->OK->click();
        for (int tick = 0; tick < ticks; ++tick)
            w->Utskrift1->T_PrintAllTimer();
    }

    // The page asked for, shown when its 20 ms are up.
    void settle()
    {
        // The page slot runs only if a change is pending, so calling this with nothing queued does
        // nothing.
        if (w->T_UpdatePage->isActive())
            w->T_UpdatePageTimer();
    }

    Program p;
    TFBokstav *w;
};

QColor textColour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

} // namespace

class TestBokstav : public QObject {
    Q_OBJECT

private slots:
    void layoutAt1024x768();
    void pagesWrapAround();
    void twoQuickNextsMoveOnePage();
    void clicksWhileAPageIsOnItsWay();
    void pagingKeys_data();
    void pagingKeys();
    void typedLetters_data();
    void typedLetters();
    void typingGoesToOpenSettingsPanel();
    void letterRow();
    void colours();
    void letterSounds_data();
    void letterSounds();
    void wordSoundFromContentFolder();
    void caseSwitchChangesPageAtOnce();
    void letterRowSetting();
    void missingFile();
    void emptyFileBeepsEverywhere();
    void shortFileBeepsForMissingPages();
    void pageWithoutPicture();
    void sheetOfPage();
    void ctrlF2ShowsLetterBoard();
    void printThisPage();
    void printAllPages();
    void pagingIsRefusedWhileAllPrint();
    void avbrytAndClosingStopPrinting_data();
    void avbrytAndClosingStopPrinting();
    void titleLinePrintsAtOnce();
};

void TestBokstav::layoutAt1024x768()
{
    Fixture f;
    f.open();
    TFBokstav *w = f.w;
    // At 1024×768 the page panel P1 is 517×630 at (253, 44).
    QCOMPARE(w->P1->geometry(), QRect(253, 44, 517, 630));
    // The frame is centred in P1: (517 − 269) / 2 = 124.
    QCOMPARE(w->Shape1->geometry(), QRect((517 - 269) / 2, 25, 269, 269));
    QCOMPARE(w->Label1->font().pointSize(), 141);
    QCOMPARE(w->Label2->font().pointSize(), 36);
    QCOMPARE(w->Label2->x(), (517 - w->Label2->width()) / 2);
    // A: a wide picture, 154 pixels wide; B: a tall one, 154 high.
    QVERIFY(w->Image1->isVisible());
    // The wide picture A is 154 wide and half that high, as its source is 40×20.
    QCOMPARE(w->Image1->size(), QSize(154, 77));
    f.w->NesteClick();
    f.settle();
    QCOMPARE(w->Image1->size(), QSize(77, 154));
    // It is centred across, and placed at 65% of the free height: 0.65 × (630 − 154) = 309.4,
    // rounded to 309.
    QCOMPARE(w->Image1->pos(), QPoint((517 - 77) / 2, qRound(0.65 * (630 - 154))));
    // The letter row starts 5 pixels right of P1: 253 + 517 + 5 = 775.
    QCOMPARE(w->ABC->pos(), QPoint(253 + 517 + 5, 44));
    QVERIFY(w->ABC->geometry().right() < 1024);
    QCOMPARE(w->ABCButton[14]->caption(), "O");
    QVERIFY(w->ABCButton[14]->x() > w->ABCButton[13]->x()); // the second column
}

void TestBokstav::pagesWrapAround()
{
    Fixture f;
    f.open();
    QCOMPARE(f.w->Label1->text(), "A");
    f.w->ForrigeClick();
    // The picture is hidden at once, while the previous page (Å) is still waiting for its timer.
    QVERIFY(!f.w->Image1->isVisible());
    f.settle();
    QCOMPARE(f.w->Label1->text(), "Å");
    QCOMPARE(f.w->Label2->text(), "ÅORD");
    f.w->NesteClick();
    f.settle();
    QCOMPARE(f.w->Label1->text(), "A");
    // Every visit starts at A.
    f.w->NesteClick();
    f.settle();
    f.w->close();
    // Reopening resets the page to A, even though it was left on B.
    f.w->open();
    QCOMPARE(f.w->Label1->text(), "A");
}

void TestBokstav::twoQuickNextsMoveOnePage()
{
    Fixture f;
    f.open();
    f.w->NesteClick();
    f.w->NesteClick();
    f.settle();
    // Two clicks before the timer fires move one page, not two, and neither click beeps.
    QCOMPARE(f.w->PageIndx, 1);
    QCOMPARE(f.p.sound.beeps, 0);
}

// Before the page on its way shows, the word on screen speaks nothing (it is
// leaving), and the page printed from the title line is the one coming: also
// round the ends of the alphabet.
void TestBokstav::clicksWhileAPageIsOnItsWay()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.w, QStringLiteral("m"));
    QTest::mouseClick(f.w->Label2, Qt::LeftButton); // still "AORD"
    QCOMPARE(f.p.sound.played.size(), 0);
    f.settle();
    QTest::mouseClick(f.w->Label2, Qt::LeftButton);
    QCOMPARE(f.p.sound.played.size(), 1);
    QCOMPARE(f.p.sound.played.last().path, f.p.path(QStringLiteral("OrdListe/ordm.wav")));

    QTest::keyClicks(f.w, QStringLiteral("a"));
    f.settle();
    f.w->ForrigeClick(); // from A back to Å
    // The sheet named is the pending page, Å, though A is still on screen.
    QCOMPARE(f.w->sheetName(f.w->currentSheet()), "Bokstav Å");
    f.w->Utskrift1Label2Click();
    QCOMPARE(f.p.printers.jobs.size(), 1);
    f.settle();
    QCOMPARE(f.w->Label1->text(), "Å");
}

void TestBokstav::pagingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << "B";
    // Keypad 3 and 9 act as Page Down and Page Up; -1 keeps QTest's default delay.
    QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << "B";
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << 0 << "Å";
    QTest::newRow("keypad 9") << int(Qt::Key_9) << int(Qt::KeypadModifier) << "Å";
}

void TestBokstav::pagingKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Fixture f;
    f.open();
    QTest::keyClick(f.w, Qt::Key(key), Qt::KeyboardModifiers(modifiers), -1);
    f.settle();
    QTEST(f.w->Label1->text(), "shown");
    QCOMPARE(f.p.sound.beeps, 0);
}

void TestBokstav::typedLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("beeps");
    // Upper and lower case select the same page, R at index 16.
    QTest::newRow("r") << "r" << 16 << 0;
    QTest::newRow("R") << "R" << 16 << 0;
    QTest::newRow("ø") << "ø" << 26 << 0;
    // Letters outside the alphabet, digits and blanks each beep once and leave the page at A.
    QTest::newRow("q") << "q" << 0 << 1;
    QTest::newRow("5") << "5" << 0 << 1;
    QTest::newRow("blank") << " " << 0 << 1;
}

void TestBokstav::typedLetters()
{
    QFETCH(QString, typed);
    Fixture f;
    f.open();
    QTest::keyClicks(f.w, typed);
    f.settle();
    QTEST(f.w->PageIndx, "page");
    QTEST(f.p.sound.beeps, "beeps");
    QCOMPARE(f.p.sound.played.size(), 0); // a blank presses no button
}

void TestBokstav::typingGoesToOpenSettingsPanel()
{
    Fixture f;
    f.open();
    f.w->EndreClick();
    // With the settings panel open, typed letters neither change the page nor beep, not even the
    // unknown q.
    QTest::keyClicks(f.w, QStringLiteral("rq"));
    f.settle();
    QCOMPARE(f.w->PageIndx, 0);
    QCOMPARE(f.p.sound.beeps, 0);
    f.w->LukkEndreClick();
    QTest::keyClicks(f.w, QStringLiteral("r"));
    f.settle();
    QCOMPARE(f.w->PageIndx, 16);
}

void TestBokstav::letterRow()
{
    Fixture f;
    f.open();
    CaptionPanel *z = f.w->ABCButton[24];
    QCOMPARE(z->caption(), "Z");
    // Button 24 is Z: pressing sinks it and hides the picture, and releasing raises it and shows
    // Z.
    f.w->ABC01MouseDown(24);
    QCOMPARE(z->frameShadow(), QFrame::Sunken);
    QVERIFY(!f.w->Image1->isVisible());
    f.w->ABC01MouseUp(24);
    QCOMPARE(z->frameShadow(), QFrame::Raised);
    QCOMPARE(f.w->Label1->text(), "Z");
    QVERIFY(f.w->Image1->isVisible());
    // A letter-row choice bypasses the 20 ms timer.
    QVERIFY(!f.w->T_UpdatePage->isActive()); // shown at once
}

void TestBokstav::colours()
{
    Fixture f;
    f.open();
    f.w->EndreClick();
    // Item 1 sets KonsonantBlaa to 1 at once.
    f.w->Farger->item(1)->click();
    QCOMPARE(f.p.main->KonsonantBlaa, 1);
    QCOMPARE(textColour(f.w->Label1), QColor(Qt::red)); // A on screen
    const QList<std::pair<QString, QColor>> cases{
        {"b", Qt::blue}, {"y", Qt::red}, {"æ", Qt::red}, {"ø", Qt::red}, {"å", Qt::red}, {"k", Qt::blue}};
    f.w->LukkEndreClick();
    // With that setting consonants show blue and vowels red, with Y, Æ, Ø and Å counted as vowels.
    for (const auto &[letter, colour] : cases) {
        QTest::keyClicks(f.w, letter);
        f.settle();
        QCOMPARE(textColour(f.w->Label1), colour);
    }
    f.w->EndreClick();
    f.w->Farger->item(0)->click();
    // Returning to item 0 recolours the K on screen red without a page change.
    QCOMPARE(textColour(f.w->Label1), QColor(Qt::red)); // K, recoloured at once
}

void TestBokstav::letterSounds_data()
{
    QTest::addColumn<int>("caseItem");   // "store", "små"
    QTest::addColumn<int>("uttaleItem"); // "bokstavering", "lydering"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::newRow("små, lydering, Å") << 1 << 1 << "å" << "LydFiler/aa2.wav";
    QTest::newRow("store, bokstavering, K") << 0 << 0 << "k" << "LydFiler/k1.wav";
    QTest::newRow("store, lydering, Ø") << 0 << 1 << "Ø" << "LydFiler/oe2.wav";
}

void TestBokstav::letterSounds()
{
    QFETCH(int, caseItem);
    QFETCH(int, uttaleItem);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    Fixture f;
    f.open();
    f.w->EndreClick();
    // Item order is assumed: case 0 capitals and 1 small; pronunciation 0 bokstavering and 1
    // lydering. Suffix 1 files serve bokstavering and suffix 2 files lydering.
    f.w->XCase->item(caseItem)->click();
    f.w->Uttale->item(uttaleItem)->click();
    f.w->LukkEndreClick();
    QTest::keyClicks(f.w, typed);
    f.settle();
    QTest::keyClick(f.w, Qt::Key_F2);
    QCOMPARE(f.p.sound.played.size(), 1);
    // F2 plays the letter sound once, without waiting for it to end.
    QCOMPARE(f.p.sound.played.at(0).path, f.p.path(file));
    QCOMPARE(f.p.sound.played.at(0).wait, false);
}

void TestBokstav::wordSoundFromContentFolder()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.w, QStringLiteral("m"));
    f.settle();
    QTest::mouseClick(f.w->Label2, Qt::LeftButton);
    // The word label and the picture both play the word's sound from OrdListe.
    f.w->Image1Click();
    QCOMPARE(f.p.sound.played.size(), 2);
    for (const auto &request : f.p.sound.played)
        QCOMPARE(request.path, f.p.path(QStringLiteral("OrdListe/ordm.wav")));
    // A click on the big letter plays the letter sound, m1 by default.
    QTest::mouseClick(f.w->Label1, Qt::LeftButton);
    QCOMPARE(f.p.sound.played.last().path, f.p.path(QStringLiteral("LydFiler/m1.wav")));
}

void TestBokstav::caseSwitchChangesPageAtOnce()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.w, QStringLiteral("æ"));
    f.settle();
    f.w->EndreClick();
    // Item 1 stores StoreBokstaver = 0 at once and redraws the current page in small letters, with
    // the word re-centred.
    f.w->XCase->item(1)->click();
    QCOMPARE(f.p.main->StoreBokstaver, 0); // stored before the panel closes
    QCOMPARE(f.w->Label1->text(), "æ");
    QCOMPARE(f.w->Label2->text(), "æord");
    QCOMPARE(f.w->Label2->x(), (f.w->P1->width() - f.w->Label2->width()) / 2);
    // The letter row keeps its capitals whatever the case setting.
    QCOMPARE(f.w->ABCButton[25]->caption(), "Æ"); // the row keeps its capitals
    f.w->XCase->item(0)->click();
    QCOMPARE(f.w->Label2->text(), "ÆORD");
}

void TestBokstav::letterRowSetting()
{
    Fixture f;
    f.p.main->Bokstav_Rekke = 0;
    f.open();
    QVERIFY(!f.w->ABC->isVisible());
    f.w->EndreClick();
    // The index is the inverse of the setting: Bokstav_Rekke 0 shows as item 1.
    QCOMPARE(f.w->VisBokstavrekke->itemIndex(), 1);
    f.w->VisBokstavrekke->item(0)->click();
    QVERIFY(f.w->ABC->isVisible());
    QCOMPARE(f.p.main->Bokstav_Rekke, 1);
}

void TestBokstav::missingFile()
{
    // A null array: no letter file is written.
    Fixture f{QByteArray()};
    QCOMPARE(f.p.messages.infos, QStringList{"Kan ikke åpne filen: " + f.p.path("LeseBokst.txt")});
    QCOMPARE(f.w->pageCount(), 0);
}

void TestBokstav::emptyFileBeepsEverywhere()
{
    // An empty file has no pages, so every paging, reading, sound and print action below beeps
    // once.
    Fixture f{QByteArray("")};
    f.open();
    QVERIFY(f.p.messages.infos.isEmpty());
    QCOMPARE(f.w->Label1->text(), "");
    QVERIFY(!f.w->Image1->isVisible());
    int beeps = 0;
    // Each action must add exactly one beep, play no sound and leave the print frame hidden.
    const QList<std::function<void()>> actions{
        [&] { f.w->NesteClick(); },       [&] { f.w->ForrigeClick(); },
        [&] { f.w->LesClick(); },         [&] { f.w->Label2Click(); },
        [&] { QTest::keyClicks(f.w, "b"); },
        [&] { f.w->ABC01MouseDown(3); f.w->ABC01MouseUp(3); },
        [&] { f.w->Skriv->click(); },
    };
    for (const auto &action : actions) {
        action();
        f.settle();
        QCOMPARE(f.p.sound.beeps, ++beeps);
    }
    QVERIFY(f.p.sound.played.isEmpty());
    QCOMPARE(f.w->Label1->text(), "");
    QVERIFY(f.w->Utskrift1->isHidden());
}

void TestBokstav::shortFileBeepsForMissingPages()
{
    // Only A to J exist, so a letter beyond them beeps and stays on A.
    Fixture f{letterFile(10)}; // A to J
    f.open();
    QTest::keyClicks(f.w, QStringLiteral("z"));
    f.settle();
    QCOMPARE(f.p.sound.beeps, 1);
    QCOMPARE(f.w->Label1->text(), "A");
    // Button 20 is V, missing from this file: it beeps and the button ends raised.
    f.w->ABC01MouseDown(20);
    f.w->ABC01MouseUp(20);
    QCOMPARE(f.p.sound.beeps, 2);
    QCOMPARE(f.w->Label1->text(), "A");
    QCOMPARE(f.w->ABCButton[20]->frameShadow(), QFrame::Raised);
    f.w->ForrigeClick(); // wraps to the last page the file has
    f.settle();
    QCOMPARE(f.w->Label1->text(), "J");
}

void TestBokstav::pageWithoutPicture()
{
    // Page A names a picture that does not exist, and page B has a blank picture field; neither
    // shows a picture.
    Fixture f{QByteArray("A;ape;finnesikke.svg;ape\r\nB;bil; ;bil\r\n")};
    f.open();
    QCOMPARE(f.w->Label1->text(), "A");
    QVERIFY(!f.w->Image1->isVisible());
    QVERIFY(f.w->sheet(0).picture.isNull());
    f.w->NesteClick();
    f.settle();
    QCOMPARE(f.w->Label2->text(), "BIL");
    QVERIFY(!f.w->Image1->isVisible());
}

void TestBokstav::sheetOfPage()
{
    Fixture f;
    f.open();
    // The settings are changed after opening, so sheet() follows the current settings, not those
    // the page was drawn with.
    f.p.main->KonsonantBlaa = 1;
    f.p.main->StoreBokstaver = 0;
    const reading::LetterPage b = f.w->sheet(1);
    QCOMPARE(b.letter, "b");
    QCOMPARE(b.word, "bord");
    QCOMPARE(b.letterColour, QColor(Qt::blue));
    QCOMPARE(b.upperCase, false);
    // 20 / 40 = 0.5 for B's tall picture.
    QCOMPARE(b.pictureAspect, 0.5); // the tall picture
    // Index 25 is Æ, a vowel, so red even with blue consonants.
    QCOMPARE(f.w->sheet(25).letterColour, QColor(Qt::red));
}

void TestBokstav::ctrlF2ShowsLetterBoard()
{
    Fixture f;
    f.open();
    // Ctrl+F2 hides this window and shows exercise 11.
    QTest::keyClick(f.w, Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(!f.w->isVisible());
    QVERIFY(f.p.main->exercise(11)->isVisible());
    f.p.main->exercise(11)->close();
    f.w->open();
    // Ctrl+F1 names this same exercise, so it only beeps.
    QTest::keyClick(f.w, Qt::Key_F1, Qt::ControlModifier); // this task: a beep
    QVERIFY(f.w->isVisible());
    QCOMPARE(f.p.sound.beeps, 1);
}

void TestBokstav::printThisPage()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.w, "m");
    f.settle();
    f.w->Skriv->click();
    QVERIFY(f.w->Utskrift1->isVisible());
    // The frame opens on "this page" (item 0) with focus on OK.
    QCOMPARE(f.w->Utskrift1->RG1->itemIndex(), 0);
    QCOMPARE(f.w->focusWidget(), f.w->Utskrift1->OK);
    f.w->Utskrift1->AntallKopier->setValue(2);
    f.w->Utskrift1->OK->click();
    QCOMPARE(f.p.printers.jobs.size(), 1);
    QCOMPARE(f.p.printers.jobs.first().copies, 2);
    QCOMPARE(f.p.printers.jobs.first().orientation, QPageLayout::Portrait);
    QVERIFY(f.w->Utskrift1->isHidden());
    QCOMPARE(f.w->sheetName(f.w->PageIndx), "Bokstav M");
}

// One job a tick from the first letter to the last; the window shows each
// letter as it prints and the first one at the end.
void TestBokstav::printAllPages()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.w, "k");
    f.settle();
    // Printing all starts from A, whatever page was on screen.
    f.printAll(0);
    // The print frame moves to (5, 5) while all pages print.
    QCOMPARE(f.w->Utskrift1->pos(), QPoint(5, 5));
    for (int tick = 0; tick < TFBokstav::Letters; ++tick) {
        // Each tick first shows the letter it prints, then moves on; after the last tick, A is
        // shown again.
        QCOMPARE(f.w->Label1->text(), Alphabet.at(tick));
        f.w->Utskrift1->T_PrintAllTimer();
    }
    QCOMPARE(f.p.printers.jobs.size(), TFBokstav::Letters);
    QVERIFY(!f.w->Utskrift1->T_PrintAll->isActive());
    QVERIFY(f.w->Utskrift1->isHidden());
    QCOMPARE(f.w->Label1->text(), "A");
}

void TestBokstav::pagingIsRefusedWhileAllPrint()
{
    Fixture f;
    f.open();
    // One tick prints A and moves to page 1.
    f.printAll(1);
    QCOMPARE(f.w->PageIndx, 1);
    const QList<std::function<void()>> refused{
        [&] { f.w->Neste->click(); },
        [&] { f.w->Forrige->click(); },
        [&] { QTest::keyClick(f.w, Qt::Key_PageDown); },
        [&] { QTest::keyClicks(f.w, "m"); },
        [&] { f.w->ABC01MouseDown(5); f.w->ABC01MouseUp(5); },
        [&] { f.w->Skriv->click(); },
    };
    int beeps = 0;
    for (const auto &action : refused) {
        action();
        f.settle();
        QCOMPARE(f.p.sound.beeps, ++beeps);
        QCOMPARE(f.w->PageIndx, 1);
    }
    // The refused press on button 5 must not leave it sunk.
    QVERIFY(f.w->ABCButton[5]->frameShadow() != QFrame::Sunken);
    f.w->Utskrift1->T_PrintAllTimer();
    // The next tick still prints, making two jobs and moving to page 2.
    QCOMPARE(f.w->PageIndx, 2);
    QCOMPARE(f.p.printers.jobs.size(), 2);
}

void TestBokstav::avbrytAndClosingStopPrinting_data()
{
    QTest::addColumn<int>("key"); // 0: the Avbryt button
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Avbryt") << 0 << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << int(Qt::ControlModifier);
}

void TestBokstav::avbrytAndClosingStopPrinting()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Fixture f;
    f.open();
    // Two sheets are printed before each way of stopping.
    f.printAll(2);
    if (key)
        QTest::keyClick(f.w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        f.w->Utskrift1->Avbryt->click();
    QVERIFY(!f.w->Utskrift1->T_PrintAll->isActive());
    QVERIFY(f.w->Utskrift1->isHidden());
    // Stopping keeps the jobs already printed and adds none.
    QCOMPARE(f.p.printers.jobs.size(), 2);
}

// The title line prints one copy of the page on screen, whatever copies the
// frame shows, and leaves the frame as it was.
void TestBokstav::titleLinePrintsAtOnce()
{
    Fixture f;
    f.open();
    f.w->Skriv->click();
    f.w->Utskrift1->AntallKopier->setValue(3);
    // The title line prints one copy at once, however many copies the spin box shows.
    QTest::mouseClick(f.w->Utskrift1->Label2, Qt::LeftButton);
    QCOMPARE(f.p.printers.jobs.size(), 1);
    QCOMPARE(f.p.printers.jobs.first().copies, 1);
    QCOMPARE(f.w->Utskrift1->AntallKopier->value(), 3);
    QVERIFY(f.w->Utskrift1->isVisible());
    QVERIFY(f.w->Utskrift1->OK->isEnabled());
}

QTEST_MAIN(TestBokstav)
#include "tst_bokstav.moc"
