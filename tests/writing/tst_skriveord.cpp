/*
 * Qt Test cases for TFSkriveOrd, the exercise where a word is written under its picture by typing
 * letters or clicking letter tiles. The Window helper writes its own content folder:
 * SkriveOrd1.txt with "word;picture;sound code" lines, two SVG pictures, two .wav files for each
 * letter stem and one "ord" sound per word code. The page is built on the T_UpdatePage timer, so
 * show() and next() call that slot by hand after opening or pressing Neste. The helpers read the
 * place, tile and hint rows by their visible labels and find the marked place from its colours.
 * The pure functions skriveOrdLayout, fitPicture and tileWidth are checked against worked figures
 * and then against the built window.
 */
#include "Program.h"

#include "shell/Cursor.h"
#include "shell/HelpWindows.h"
#include "shell/PictureBox.h"
#include "shell/Widgets.h"
#include "shell/AnswerSign.h"
#include "writing/SkriveOrdLayout.h"
#include "writing/TFSkriveOrd.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>

namespace {

// A 36 × 36 picture, fitted as a square.
const QByteArray SquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><circle cx="18" cy="18" r="16" fill="#fc0"/></svg>)";
// A 40 × 20 picture, twice as wide as high.
const QByteArray WideSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect width="40" height="20" fill="#c00"/></svg>)";

// A words-with-picture window on a content folder of its own: the word list,
// two pictures, a sound for every letter and for each word code.
struct Window {
    // The screen size is passed to Program, so the layout under test follows it.
    explicit Window(const QStringList &lines, QSize screen = QSize(1024, 768)) : p(screen)
    {
        writeList("SkriveOrd1.txt", lines);
        p.write("Figurer/sol.svg", SquareSvg);
        p.write("Figurer/bred.svg", WideSvg);
        // Each letter stem gets a "1" and a "2" sound; typedLetters shows that Bokstavering 1
        // plays the "1" file and 0 plays the "2" file.
        for (const QString &stem : letterStems())
            for (const char *n : {"1", "2"})
                p.write("LydFiler/" + stem + n + ".wav", "RIFF");
        // The word sound is "ord" plus the trimmed third field of the line, so "sol;sol.svg;sol"
        // needs OrdListe/ordsol.wav.
        for (const QString &line : lines)
            p.write("OrdListe/ord" + line.section(';', 2, 2).trimmed() + ".wav", "RIFF");
        w = static_cast<TFSkriveOrd *>(p.main->exercise(20));
    }

    void writeList(const QString &file, const QStringList &lines) const
    {
        // The list is UTF-8 with a byte-order mark and CRLF line ends, and the last line also ends
        // in CRLF.
        p.write(file, "\xEF\xBB\xBF" + (lines.join("\r\n") + "\r\n").toUtf8());
    }

    static QStringList letterStems()
    {
        // æ, ø and å have the file stems "ae", "oe" and "aa"; every other letter uses its own
        // lower-case character.
        QStringList stems = {"ae", "oe", "aa"};
        for (char c = 'a'; c <= 'z'; ++c)
            stems << QString(QChar(c));
        return stems;
    }

    // Opens the window and lets its build timer fire.
    void show()
    {
        w->open();
        w->T_UpdatePageTimer();
        // Sounds from opening are dropped so each case counts only what happens afterwards.
        p.sound.clear();
    }
    void next()
    {
        w->NesteClick();
        // Neste only schedules the next page; the timer slot builds it.
        w->T_UpdatePageTimer();
    }

    // The visible labels of a row, their texts joined.
    static QString row(const std::array<QLabel *, TFSkriveOrd::MaxLetters> &labels)
    {
        QString text;
        for (QLabel *label : labels)
            if (label->isVisibleTo(label->parentWidget()))
                text += label->text();
        return text;
    }
    QString places() const { return row(w->Label); }
    QString tiles() const { return row(w->Tile); }
    QString hint() const { return row(w->Hint); }
    // The place marked as the next to write, -1 when none is.
    int markedPlace() const
    {
        // The marked place has a blue background with white text. The result is -1 when no place
        // is marked, and -2 when two places are blue or a blue place lacks white text.
        int marked = -1;
        for (int k = 0; k < w->word().N_words(); ++k)
            if (w->Label[k]->palette().color(QPalette::Window) == QColor(Qt::blue)) {
                if (marked >= 0 || w->Label[k]->palette().color(QPalette::WindowText) != QColor(Qt::white))
                    return -2;
                marked = k;
            }
        return marked;
    }

    Program p;
    TFSkriveOrd *w;
};

QColor textColour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

} // namespace

class TestSkriveOrd : public QObject {
    Q_OBJECT

private slots:
    void layoutFigures_data();
    void layoutFigures();
    void pictureFitting_data();
    void pictureFitting();
    void firstPage();
    void metafileAndMissingPictures();
    void rowsAreCentred();
    void typedLetters_data();
    void typedLetters();
    void wrongCharactersOnlyBeep_data();
    void wrongCharactersOnlyBeep();
    void repeatedLetterHidesTheFirstVisibleTile();
    void clickedTiles();
    void blankIsWrittenInSilence();
    void completeWordShowsYesAndStartsAgain();
    void hintRow();
    void randomPassWithoutRepetition();
    void fileOrderWrapsWithoutBeep();
    void nesteWaitsForThePendingBuild();
    void closingDropsThePendingBuild();
    void refusedWords_data();
    void refusedWords();
    void refusedLastLineOfARandomPass();
    void noWords_data();
    void noWords();
    void letterCaseRebuildsTheSameWord();
    void settingsPanel();
    void levelChangeKeepsTheWordAndLoadsTheNewList();
    void keys_data();
    void keys();
    void wordSound();
};

void TestSkriveOrd::layoutFigures_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("P1");
    QTest::addColumn<QRect>("HjelpeText");
    QTest::addColumn<QRect>("Shape1");
    QTest::addColumn<QRect>("P2");
    QTest::addColumn<QRect>("P3");
    QTest::addColumn<QSize>("hintLabel");
    QTest::addColumn<QSize>("placeLabel");
    QTest::addColumn<QSize>("tileLabel");
    QTest::addColumn<QList<int>>("fonts"); // hint, place, tile
    QTest::addColumn<int>("signTop");

    // P1 630 high: 0.95 × 630 = 598.5 → 598; P2's gap 31.5 → 32 (halves to even).
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(213, 44, 598, 630) << QRect(6, 6, 586, 60)
                              << QRect(179, 66, 239, 239) << QRect(6, 337, 586, 76) << QRect(6, 426, 586, 69)
                              << QSize(48, 53) << QSize(58, 65) << QSize(58, 58) << QList<int>{28, 31, 28} << 497;
    // At 1920 × 1080, P1 is 842 wide and centred: (1920 − 842) / 2 = 539.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(539, 72, 842, 886) << QRect(8, 9, 825, 84)
                               << QRect(252, 93, 337, 337) << QRect(8, 474, 825, 106) << QRect(8, 598, 825, 97)
                               << QSize(67, 74) << QSize(81, 90) << QSize(81, 81) << QList<int>{40, 43, 40} << 697;
}

void TestSkriveOrd::layoutFigures()
{
    QFETCH(QSize, screen);
    QFETCH(QList<int>, fonts);
    // The layout figures are checked first as pure values, then again on a built window.
    const writing::SkriveOrdLayout l = writing::skriveOrdLayout(screen);
    QTEST(l.P1, "P1");
    QTEST(l.HjelpeText, "HjelpeText");
    QTEST(l.Shape1, "Shape1");
    QTEST(l.P2, "P2");
    QTEST(l.P3, "P3");
    QTEST(l.hintLabel, "hintLabel");
    QTEST(l.placeLabel, "placeLabel");
    QTEST(l.tileLabel, "tileLabel");
    QCOMPARE((QList<int>{l.hintFont, l.placeFont, l.tileFont}), fonts);
    QTEST(l.signTop, "signTop");

    // The window takes these figures, and places Les and Neste off centre.
    Window win({"sol;sol.svg;sol"}, screen);
    win.show();
    TFSkriveOrd *w = win.w;
    QCOMPARE(w->P1->geometry(), l.P1);
    QCOMPARE(w->HjelpeText->geometry(), l.HjelpeText);
    QCOMPARE(w->Shape1->geometry(), l.Shape1);
    QCOMPARE(w->P2->geometry(), l.P2);
    QCOMPARE(w->P3->geometry(), l.P3);
    QCOMPARE(w->Tile[0]->size(), l.tileLabel);
    // Tiles are centred in P3's height: at 1024 × 768, (69 − 58) / 2 = 5.
    QCOMPARE(w->Tile[0]->y(), (l.P3.height() - l.tileLabel.height()) / 2);
    QCOMPARE(w->Label[0]->font().pointSize(), fonts[1]);
    QCOMPARE(w->JA->y(), l.signTop);
    // JA is centred on P1's width.
    QCOMPARE(w->JA->x() + w->JA->width() / 2, l.P1.width() / 2);
    const int pw = l.P1.width(), ph = l.P1.height();
    // Les sits above P1's bottom by 2 % of its height: for 630 that is 12.6 → 13, so y = 630 −
    // height − 13.
    QCOMPARE(w->Les->y(), ph - w->Les->height() - qRound(0.02 * ph));
    // For pw = 598, Les ends 0.005 × 598 = 2.99 → 3 pixels left of x = 299, and Neste starts 5.98
    // → 6 pixels after Les.
    QCOMPARE(w->Les->x(), pw / 2 - w->Les->width() - qRound(0.005 * pw));
    QCOMPARE(w->Neste->x(), w->Les->x() + w->Les->width() + qRound(0.01 * pw));
    QCOMPARE(w->Neste->y(), w->Les->y());
    QCOMPARE(w->Lukk->pos(), QPoint(4, 4));
    QCOMPARE(w->Endre->pos(), QPoint(4, w->Lukk->height() + 8));
}

void TestSkriveOrd::pictureFitting_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QRect>("expected");
    // The picture's longer side takes 0.85 of the frame, here 203, and the 36 pixels left over are
    // split 18 on each side.
    const QRect frame(179, 66, 239, 239); // 0.85 × 239 = 203.15 → 203
    QTest::newRow("square") << QSizeF(36, 36) << QRect(179 + 18, 66 + 18, 203, 203);
    // 203 / 2 = 101.5 → 102: halves to even.
    QTest::newRow("wide") << QSizeF(40, 20) << QRect(179 + 18, 66 + 68, 203, 102);
    QTest::newRow("tall") << QSizeF(20, 40) << QRect(179 + 68, 66 + 18, 102, 203);
    // A 4:3 frame gives a height of 203 × 0.75 = 152.25 → 152, and (239 − 152) / 2 = 43 pixels
    // above it.
    QTest::newRow("metafile frame 1000x750") << QSizeF(1000, 750) << QRect(179 + 18, 66 + 43, 203, 152);
    // A picture with no size is not placed: the result is a null rectangle.
    QTest::newRow("no size") << QSizeF(0, 0) << QRect();
}

void TestSkriveOrd::pictureFitting()
{
    QFETCH(QSizeF, picture);
    QTEST(writing::fitPicture(picture, QRect(179, 66, 239, 239)), "expected");
}

void TestSkriveOrd::firstPage()
{
    Window win({"sol;sol.svg;sol"});
    TFSkriveOrd *w = win.w;
    // Opening only starts the 25 ms build timer, so no places exist yet and Neste has the focus.
    w->open();
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Skrive ord med bilde (1)"));
    QVERIFY(w->T_UpdatePage->isActive());
    QCOMPARE(w->T_UpdatePage->interval(), 25);
    QCOMPARE(w->focusWidget(), w->Neste);
    QCOMPARE(win.places(), QString()); // built when the timer fires

    // The build timer ends any busy cursor and does not restart.
    cursor::busy();
    w->T_UpdatePageTimer();
    QVERIFY(!w->T_UpdatePage->isActive());
    QVERIFY(!cursor::isBusy());
    QCOMPARE(win.places(), QString("???"));
    // The first place is marked; the others show blue '?' on white.
    QCOMPARE(win.markedPlace(), 0);
    QCOMPARE(textColour(w->Label[1]), QColor(Qt::blue));
    QCOMPARE(w->Label[1]->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(win.tiles().size(), 3);
    // The tiles are the word's letters in shuffled order; this check expects them never to come
    // out as "SOL" in word order.
    QVERIFY(win.tiles() != "SOL");
    QVERIFY(!w->HjelpeText->isVisible()); // the hint row is off by default
    QVERIFY(!w->JA->isVisible());
    QVERIFY(!w->NEI->isVisible());
    QVERIFY(w->Image1->isVisible());
    QCOMPARE(w->Image1->geometry(), writing::fitPicture(QSizeF(36, 36), w->Shape1->geometry()));
    // The word is read only through Les, F2 or a click on the picture, never when the page is
    // built.
    QVERIFY(win.p.sound.played.isEmpty()); // the word is never read on its own
    QVERIFY(win.p.messages.infos.isEmpty());
}

void TestSkriveOrd::metafileAndMissingPictures()
{
    Window win({"ekorn;hoy.wmf;ekorn", "bil;finnes-ikke.svg;bil", "hus;sol.svg;hus"});
    // A real WMF file is copied into the content folder so the metafile loader is used.
    QFile wmf(QDir::cleanPath(QStringLiteral(FIXTURES "/../../pictures/fixtures/inkscape-tall.wmf")));
    QVERIFY(wmf.open(QIODevice::ReadOnly));
    win.p.write("Figurer/hoy.wmf", wmf.readAll());
    // SkriveOrd_Rekkefolge = 1 takes the lines in file order, so the three words come in this
    // order.
    win.p.main->SkriveOrd_Rekkefolge = 1;
    win.show();
    TFSkriveOrd *w = win.w;

    // A metafile taller than wide: its height is 0.85 of the frame.
    QVERIFY(w->Image1->isVisible());
    // Its frame is 59.92 × 119.92: 203 × 59.92 / 119.92 = 101.4 → 101.
    QCOMPARE(w->Image1->geometry(), QRect(179 + 69, 66 + 18, 101, 203));

    // No picture: an empty frame, and the word is written as ever.
    win.next();
    // A missing picture hides Image1 without a message, and the word can still be completed.
    QVERIFY(!w->Image1->isVisible());
    QVERIFY(win.p.messages.infos.isEmpty());
    QTest::keyClicks(w, "bil");
    QVERIFY(w->JA->isVisible());

    win.next();
    QVERIFY(w->Image1->isVisible());
    QCOMPARE(w->Image1->size(), QSize(203, 203));
}

void TestSkriveOrd::rowsAreCentred()
{
    // 1024 × 768: rows 586 wide; places 58, hint labels 48, tiles 58 + 2 apart.
    Window win({"sol;sol.svg;sol", "abcdefghij;sol.svg;sol"});
    win.p.main->SkriveOrd_Rekkefolge = 1;
    win.p.main->SkriveOrd_HjelpeText = 1;
    win.show();
    TFSkriveOrd *w = win.w;
    // Three places of 58 in a row 586 wide: (586 − 174) / 2 = 206, then +58 each.
    QCOMPARE((QList<int>{w->Label[0]->x(), w->Label[1]->x(), w->Label[2]->x()}), (QList<int>{206, 264, 322}));
    // Three hint labels of 48: (586 − 144) / 2 = 221, then +48 each.
    QCOMPARE((QList<int>{w->Hint[0]->x(), w->Hint[1]->x(), w->Hint[2]->x()}), (QList<int>{221, 269, 317}));
    // Three tiles of 58 with gaps of 2: (586 − 178) / 2 = 204, then +60 each.
    QCOMPARE((QList<int>{w->Tile[0]->x(), w->Tile[1]->x(), w->Tile[2]->x()}), (QList<int>{204, 264, 324}));

    // Ten tiles of 58 and their gaps would be 598 wide: they narrow to 56 and
    // fit inside the panel's bevel of 2 (582 wide within).
    win.next();
    // Ten tiles of 56 with gaps of 2 take 578, so they run from 4 to 582.
    QCOMPARE(w->Tile[0]->width(), 56);
    QCOMPARE(w->Tile[0]->x(), 4);
    QCOMPARE(w->Tile[9]->x() + w->Tile[9]->width(), 582);
    // Ten places of 58 take 580, leaving (586 − 580) / 2 = 3 on each side.
    QCOMPARE(w->Label[0]->x(), 3);
    // Words up to nine letters keep the layout's tiles.
    const writing::SkriveOrdLayout l = writing::skriveOrdLayout(QSize(1024, 768));
    // Nine tiles take 9 × 58 + 8 × 2 = 538, which fits, so the width stays 58.
    QCOMPARE(writing::tileWidth(l, 9), 58);
    win.next();
    QCOMPARE(w->Tile[0]->width(), 58);
    QCOMPARE(w->Tile[0]->x(), 204);
}

void TestSkriveOrd::typedLetters_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("store");
    QTest::addColumn<int>("bokstavering");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("sound");

    // Columns: the word, StoreBokstaver, Bokstavering, the key typed, the letter written on place
    // 0, and the letter sound expected.
    QTest::newRow("store: k counts for K") << "Kål" << 1 << 1 << "k" << "K" << "k1.wav";
    QTest::newRow("små: K counts for k") << "Kål" << 0 << 0 << "K" << "k" << "k2.wav";
    QTest::newRow("ø with letter names") << "øl" << 0 << 1 << "ø" << "ø" << "oe1.wav";
    QTest::newRow("Ø with letter sounds") << "øl" << 1 << 0 << "ø" << "Ø" << "oe2.wav";
    QTest::newRow("å") << "ål" << 1 << 1 << "Å" << "Å" << "aa1.wav";
    QTest::newRow("æ") << "ærfugl" << 0 << 0 << "Æ" << "æ" << "ae2.wav";
}

void TestSkriveOrd::typedLetters()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(int, store);
    QFETCH(int, bokstavering);
    Window win({word + ";sol.svg;x"});
    win.p.main->StoreBokstaver = store;
    win.p.main->Bokstavering = bokstavering;
    win.show();

    QTest::keyClicks(win.w, typed);
    QTEST(win.w->Label[0]->text(), "written");
    // One right letter moves char_indx and the mark to place 1.
    QCOMPARE(win.w->word().char_indx(), 1);
    QCOMPARE(win.markedPlace(), 1);
    QFETCH(QString, sound);
    QCOMPARE(win.p.sound.names(), QStringList{sound});
    QVERIFY(win.p.sound.played.first().path.endsWith("/LydFiler/" + sound));
    QVERIFY(!win.p.sound.played.first().wait);
    QCOMPARE(win.p.sound.beeps, 0);
    // The tile used for the letter is hidden, so one tile fewer is visible.
    QCOMPARE(win.tiles().size(), word.size() - 1);
}

void TestSkriveOrd::wrongCharactersOnlyBeep_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("other letter") << int(Qt::Key_X) << "x";
    QTest::newRow("second letter first") << int(Qt::Key_O) << "o";
    QTest::newRow("digit") << int(Qt::Key_3) << "3";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b";
    QTest::newRow("blank") << int(Qt::Key_Space) << " ";
}

void TestSkriveOrd::wrongCharactersOnlyBeep()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    Window win({"sol;sol.svg;sol"});
    win.show();
    // The event carries explicit text, so Backspace and Space arrive with a character to judge
    // like any other key.
    QTest::sendKeyEvent(QTest::Press, win.w, Qt::Key(key), text, Qt::NoModifier);
    // A wrong first character beeps once and changes nothing: no sound, places, mark or tiles
    // move, and the window stays open.
    QCOMPARE(win.p.sound.beeps, 1);
    QVERIFY(win.p.sound.played.isEmpty());
    QCOMPARE(win.places(), QString("???"));
    QCOMPARE(win.markedPlace(), 0);
    QCOMPARE(win.tiles().size(), 3);
    QVERIFY(win.w->isVisible());
}

void TestSkriveOrd::repeatedLetterHidesTheFirstVisibleTile()
{
    Window win({"annanna;sol.svg;x"});
    win.p.main->StoreBokstaver = 0;
    win.show();
    TFSkriveOrd *w = win.w;
    // For each letter of "annanna", the first visible tile with that letter is found before
    // typing.
    for (QChar letter : QString("annanna")) {
        int first = -1;
        for (int k = 0; k < 7 && first < 0; ++k)
            if (w->Tile[k]->isVisibleTo(w->P3) && w->Tile[k]->text() == letter)
                first = k;
        QVERIFY(first >= 0);
        const QString before = win.tiles();
        QTest::keyClicks(w, letter);
        // A repeated letter always hides the first visible tile that matches, never a later one.
        QVERIFY(!w->Tile[first]->isVisibleTo(w->P3));
        QCOMPARE(win.tiles().size(), before.size() - 1);
    }
    QCOMPARE(win.places(), QString("annanna"));
    QCOMPARE(win.p.sound.beeps, 0);
}

void TestSkriveOrd::clickedTiles()
{
    Window win({"sol;sol.svg;sol"});
    win.show();
    TFSkriveOrd *w = win.w;
    // Finds the tile index that holds `letter`, or -1 if none does; the word has no repeated
    // letters, so the first match is the only one.
    auto tileWith = [w](QChar letter) {
        for (int k = 0; k < 3; ++k)
            if (w->Tile[k]->text() == letter)
                return k;
        return -1;
    };

    // 'O' is not the next letter, so clicking its tile beeps and leaves the tile visible.
    const int o = tileWith(u'O');
    QTest::mouseClick(w->Tile[o], Qt::LeftButton);
    QCOMPARE(win.p.sound.beeps, 1);
    QVERIFY(w->Tile[o]->isVisibleTo(w->P3));
    QCOMPARE(win.places(), QString("???"));

    const int s = tileWith(u'S');
    QTest::mouseClick(w->Tile[s], Qt::LeftButton);
    QVERIFY(!w->Tile[s]->isVisibleTo(w->P3));
    QCOMPARE(win.places(), QString("S??"));
    QCOMPARE(win.markedPlace(), 1);
    QCOMPARE(win.p.sound.names(), QStringList{"s1.wav"});

    // Clicking a place neither writes nor beeps.
    QTest::mouseClick(w->Label[2], Qt::LeftButton); // the places do nothing
    QCOMPARE(win.p.sound.beeps, 1);
    QCOMPARE(win.places(), QString("S??"));
}

void TestSkriveOrd::blankIsWrittenInSilence()
{
    Window win({"is is;sol.svg;x"});
    win.p.main->StoreBokstaver = 0;
    win.show();
    // The blank in "is is" is one of the tiles.
    QCOMPARE(win.tiles().count(u' '), 1);
    QTest::keyClicks(win.w, "is");
    QTest::keyClick(win.w, Qt::Key_Space);
    QCOMPARE(win.places(), QString("is ??"));
    QCOMPARE(win.tiles().count(u' '), 0);
    // The blank is written and its tile removed, but it plays no sound and does not beep.
    QCOMPARE(win.p.sound.names(), (QStringList{"i1.wav", "s1.wav"}));
    QCOMPARE(win.p.sound.beeps, 0);
    QVERIFY(win.p.messages.infos.isEmpty());
    // The Space key is taken as a letter and does not press a focused button, so no next page is
    // scheduled.
    QVERIFY(!win.w->T_UpdatePage->isActive()); // Space pressed no button
}

void TestSkriveOrd::completeWordShowsYesAndStartsAgain()
{
    Window win({"sol;sol.svg;sol", "bil;sol.svg;bil"});
    win.p.main->SkriveOrd_Rekkefolge = 1;
    win.show();
    TFSkriveOrd *w = win.w;
    // Focus is put on Les here, so the next check shows that completing the word moves it to
    // Neste.
    w->Les->setFocus();
    QTest::keyClicks(w, "so");
    QVERIFY(!w->JA->isVisible());
    QTest::keyClicks(w, "l");
    QVERIFY(w->JA->isVisible());
    QVERIFY(!w->NEI->isVisible());
    QCOMPARE(w->focusWidget(), w->Neste);
    // A completed word has no marked place and no tiles left.
    QCOMPARE(win.markedPlace(), -1);
    QCOMPARE(win.tiles(), QString());

    // A further right letter writes the first place again; JA stays.
    QTest::keyClicks(w, "s");
    QCOMPARE(w->word().char_indx(), 1);
    QCOMPARE(win.places(), QString("SOL"));
    QCOMPARE(win.markedPlace(), 1);
    QVERIFY(w->JA->isVisible());
    QCOMPARE(win.p.sound.beeps, 0);

    // Enter presses Neste, which has the focus.
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QVERIFY(w->T_UpdatePage->isActive());
    w->T_UpdatePageTimer();
    QVERIFY(!w->JA->isVisible());
    QCOMPARE(w->word().RettOrd(), QString("BIL"));
    QCOMPARE(win.places(), QString("???"));
}

void TestSkriveOrd::hintRow()
{
    Window win({"sol;sol.svg;sol"});
    win.p.main->SkriveOrd_HjelpeText = 1;
    win.show();
    TFSkriveOrd *w = win.w;
    // The hint row shows the whole word, the next letter in red and the rest in blue, with no
    // filled background.
    QVERIFY(w->HjelpeText->isVisible());
    QCOMPARE(win.hint(), QString("SOL"));
    QCOMPARE(textColour(w->Hint[0]), QColor(Qt::red));
    QCOMPARE(textColour(w->Hint[1]), QColor(Qt::blue));
    QVERIFY(!w->Hint[0]->autoFillBackground());

    QTest::keyClicks(w, "s");
    QCOMPARE(textColour(w->Hint[0]), QColor(Qt::blue));
    QCOMPARE(textColour(w->Hint[1]), QColor(Qt::red));
    // A wrong letter leaves the red mark where it was.
    QTest::keyClicks(w, "x"); // wrong: the mark stays
    QCOMPARE(textColour(w->Hint[1]), QColor(Qt::red));

    w->EndreClick();
    // Changing RG_HjelpeText takes effect and is stored at once, without closing the panel, and
    // the word in progress is kept.
    QCOMPARE(w->RG_HjelpeText->itemIndex(), 1);
    w->RG_HjelpeText->item(0)->click();
    QCOMPARE(win.p.main->SkriveOrd_HjelpeText, 0);
    QVERIFY(!w->HjelpeText->isVisible());
    w->RG_HjelpeText->item(1)->click();
    QCOMPARE(win.p.main->SkriveOrd_HjelpeText, 1);
    QVERIFY(w->HjelpeText->isVisible());
    QCOMPARE(win.places(), QString("S??")); // the word goes on
}

void TestSkriveOrd::randomPassWithoutRepetition()
{
    const QStringList words = {"sol", "bil", "hus", "mus", "ku"};
    QStringList lines;
    for (const QString &word : words)
        lines << word + ";sol.svg;" + word;
    Window win(lines);
    win.show();
    TFSkriveOrd *w = win.w;

    // The first word is drawn on show(), so four lines remain in comboList().
    QStringList seen = {w->word().RettOrd().toLower()};
    for (int i = 1; i < 5; ++i) {
        // Each drawn word is removed from comboList(), so the five words of one pass are all
        // different.
        QCOMPARE(w->comboList().size(), 5 - i);
        win.next();
        seen << w->word().RettOrd().toLower();
    }
    QCOMPARE(win.p.sound.beeps, 0);
    QVERIFY(w->comboList().isEmpty());
    QStringList sorted = seen;
    sorted.sort();
    QStringList expected = words;
    expected.sort();
    QCOMPARE(sorted, expected);

    // The pass is over: the list is read again, with a beep.
    win.next();
    QCOMPARE(win.p.sound.beeps, 1);
    QCOMPARE(w->comboList().size(), 4);
    QVERIFY(words.contains(w->word().RettOrd().toLower()));
    QVERIFY(win.p.messages.infos.isEmpty());
}

void TestSkriveOrd::fileOrderWrapsWithoutBeep()
{
    Window win({"sol;sol.svg;sol", "bil;sol.svg;bil", "hus;sol.svg;hus"});
    win.p.main->SkriveOrd_Rekkefolge = 1;
    win.show();
    QStringList seen = {win.w->word().RettOrd()};
    for (int i = 0; i < 4; ++i) {
        win.next();
        seen << win.w->word().RettOrd();
    }
    // In file order, the word after the last line is the first line again, with no beep.
    QCOMPARE(seen, (QStringList{"SOL", "BIL", "HUS", "SOL", "BIL"}));
    QCOMPARE(win.p.sound.beeps, 0);
    // In file order, comboList() keeps all three lines.
    QCOMPARE(win.w->comboList().size(), 3);
}

void TestSkriveOrd::nesteWaitsForThePendingBuild()
{
    Window win({"sol;sol.svg;sol", "bil;sol.svg;bil", "hus;sol.svg;hus"});
    win.p.main->SkriveOrd_Rekkefolge = 1;
    win.show();
    TFSkriveOrd *w = win.w;
    QVERIFY(!cursor::isBusy());
    w->NesteClick();
    // Neste hides the picture and sets the busy cursor until the build timer fires.
    QVERIFY(cursor::isBusy());
    QVERIFY(!w->Image1->isVisible());
    QCOMPARE(w->pageIndx(), 1);
    // A second press while a build is pending is ignored, so pageIndx stays 1 and only one word is
    // skipped.
    w->NesteClick();
    QCOMPARE(w->pageIndx(), 1);
    w->T_UpdatePageTimer();
    QVERIFY(!cursor::isBusy());
    QCOMPARE(w->word().RettOrd(), QString("BIL"));
    QVERIFY(w->Image1->isVisible());
}

void TestSkriveOrd::closingDropsThePendingBuild()
{
    // A build left pending would take a line in a closed window.
    Window win({"sol;sol.svg;sol", "bil;sol.svg;bil"});
    win.p.main->SkriveOrd_Rekkefolge = 1;
    TFSkriveOrd *w = win.w;
    w->open();
    w->close();
    // Closing right after opening stops the build timer.
    QVERIFY(!w->T_UpdatePage->isActive());

    win.show();
    w->NesteClick();
    QVERIFY(cursor::isBusy());
    // Esc closes the window even while a build is pending; the timer stops and the busy cursor
    // ends without any message.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->T_UpdatePage->isActive());
    QVERIFY(!cursor::isBusy());
    QVERIFY(win.p.messages.infos.isEmpty());
}

void TestSkriveOrd::refusedWords_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("messages"); // %1: the list's path
    QTest::addColumn<QString>("shown");

    // Singular and plural messages; %1 is filled with the list's path in refusedWords.
    const QString oneLonger = "1 ord i %1 er for langt og blir hoppet over";
    const QString oneShorter = "1 ord i %1 er for kort og blir hoppet over";
    const QString longer = "%2 ord i %1 er for lange og blir hoppet over";
    // Each row gives the list lines, the expected info messages and the word that should be drawn
    // ("" when none can be).
    QTest::newRow("one letter") << QStringList{"s;sol.svg;s", "sol;sol.svg;sol"} << QStringList{oneShorter}
                                << "SOL";
    QTest::newRow("eleven letters") << QStringList{"abcdefghijk;sol.svg;x", "sol;sol.svg;sol"}
                                    << QStringList{oneLonger} << "SOL";
    // Ten letters is the longest word accepted.
    QTest::newRow("ten letters fit") << QStringList{"abcdefghij;sol.svg;x"} << QStringList{} << "ABCDEFGHIJ";
    // "straßenbau" has ten letters, but QString::toUpper gives "STRASSENBAU" with eleven, so it is
    // refused.
    QTest::newRow("eleven in capitals") << QStringList{"straßenbau;sol.svg;x", "sol;sol.svg;sol"}
                                        << QStringList{oneLonger} << "SOL";
    QTest::newRow("blank line passed over quietly") << QStringList{"", "sol;sol.svg;sol"} << QStringList{} << "SOL";
    // Both kinds of refusal go into one message, the too-long line before the too-short one,
    // joined by a newline.
    QTest::newRow("no usable word") << QStringList{"s;sol.svg;s", "", "abcdefghijk;sol.svg;x"}
                                    << QStringList{oneLonger + "\n" + oneShorter} << "";
    QStringList storm{"sol;sol.svg;sol"};
    for (int i = 0; i < 30; ++i)
        storm << "krokodiller;sol.svg;x";
    // Thirty refused lines give one plural message with the count 30.
    QTest::newRow("thirty too long: one message") << storm << QStringList{longer.arg("%1", "30")} << "SOL";
}

void TestSkriveOrd::refusedWords()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, messages);
    QFETCH(QString, shown);
    Window win(lines);
    win.p.main->SkriveOrd_Rekkefolge = 1;
    win.show();
    for (QString &message : messages)
        message = message.arg(win.p.path("SkriveOrd1.txt"));
    QCOMPARE(win.p.messages.infos, messages);
    QCOMPARE(win.w->word().RettOrd(), shown);
    // One '?' per letter of the drawn word, and none when no word is drawn.
    QCOMPARE(win.places(), QString(shown.size(), u'?'));
    QCOMPARE(win.tiles().size(), shown.size());
    QCOMPARE(win.w->Image1->isVisible(), !shown.isEmpty());
    QCOMPARE(win.p.sound.beeps, 0);

    // Pass after pass, only usable words come, and nothing more is said.
    for (int press = 0; press < 4 && !shown.isEmpty(); ++press) {
        win.next();
        QCOMPARE(win.w->word().RettOrd(), shown);
    }
    QCOMPARE(win.p.messages.infos, messages);
}

void TestSkriveOrd::refusedLastLineOfARandomPass()
{
    Window win({"sol;sol.svg;sol", "", "abcdefghijk;sol.svg;x"});
    win.p.main->SkriveOrd_Rekkefolge = 0;
    win.show();
    QCOMPARE(win.w->word().RettOrd(), QString("SOL"));
    // In random order, every press after the first starts a new pass, since only one line can be
    // drawn.
    for (int press = 0; press < 3; ++press) {
        win.next(); // a new pass each time: the list's only usable word again
        QCOMPARE(win.w->word().RettOrd(), QString("SOL"));
        QCOMPARE(win.tiles().size(), 3);
        QVERIFY(win.w->Image1->isVisible());
    }
    // Each new pass beeps once, so three presses give three beeps.
    QCOMPARE(win.p.sound.beeps, 3); // one per new pass
}

void TestSkriveOrd::noWords_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing file") << true;
    QTest::newRow("empty file") << false;
}

void TestSkriveOrd::noWords()
{
    QFETCH(bool, missing);
    // No lines are given, so the list is either removed or written empty.
    Window win({});
    if (missing)
        QFile::remove(win.p.path("SkriveOrd1.txt"));
    else
        win.p.write("SkriveOrd1.txt", "");
    win.w->open();
    // Only a missing file is reported; an empty file opens without a message.
    const QStringList expected = missing ? QStringList{"Kan ikke åpne filen: " + win.p.path("SkriveOrd1.txt")}
                                         : QStringList{};
    QCOMPARE(win.p.messages.infos, expected);
    win.w->T_UpdatePageTimer();
    QCOMPARE(win.places() + win.tiles() + win.hint(), QString());
    QVERIFY(!win.w->Image1->isVisible());
    QCOMPARE(win.p.sound.beeps, 0); // a calm window

    // With no word, Neste schedules no build, and Neste, Les and a typed letter each beep once
    // without playing a sound.
    win.w->NesteClick();
    QVERIFY(!win.w->T_UpdatePage->isActive());
    win.w->LesClick();
    QTest::keyClicks(win.w, "a");
    QCOMPARE(win.p.sound.beeps, 3);
    QVERIFY(win.p.sound.played.isEmpty());
    QCOMPARE(win.p.messages.infos, expected); // told once
}

void TestSkriveOrd::letterCaseRebuildsTheSameWord()
{
    Window win({"sol;sol.svg;sol", "bil;sol.svg;bil", "hus;sol.svg;hus"});
    win.show();
    TFSkriveOrd *w = win.w;
    const QString word = w->word().RettOrd();
    const int left = int(w->comboList().size());
    const int page = w->pageIndx();
    // One letter is written before the case switch, which must drop it.
    QTest::keyClicks(w, word.left(1));

    w->EndreClick();
    QCOMPARE(w->RG1->itemIndex(), 0);
    // Switching to lower case is stored at once and rebuilds the same word from place 0 in lower
    // case. No word is drawn from the list and the page index stays the same.
    w->RG1->item(1)->click();
    QCOMPARE(win.p.main->StoreBokstaver, 0); // stored at once
    QCOMPARE(w->word().RettOrd(), word.toLower());
    QCOMPARE(win.places(), QString("???"));
    QCOMPARE(win.markedPlace(), 0);
    QCOMPARE(win.tiles().size(), 3);
    QCOMPARE(win.tiles(), win.tiles().toLower());
    QCOMPARE(w->comboList().size(), left);
    QCOMPARE(w->pageIndx(), page);
    QVERIFY(w->Image1->isVisible());

    // A capital typed after the switch is written in lower case.
    QTest::keyClicks(w, word.left(1)); // typed upper case, judged in lower
    QCOMPARE(w->Label[0]->text(), word.left(1).toLower());
}

void TestSkriveOrd::settingsPanel()
{
    Window win({"sol;sol.svg;sol"});
    Settings &s = *win.p.main;
    s.Bokstavering = 0;
    s.SkriveOrd_Rekkefolge = 1;
    win.show();
    TFSkriveOrd *w = win.w;
    w->EndreClick();
    QVERIFY(w->P_Endre->isVisible());
    QCOMPARE(w->P_Endre->pos(), w->Lukk->pos());
    // Expected settings from those made above: capitals (RG1 0), Bokstavering 0 (Uttale item 1),
    // file order (Rekkefolge item 1), no hint row and level 0.
    QCOMPARE((QList<int>{w->RG1->itemIndex(), w->Uttale->itemIndex(), w->Rekkefolge->itemIndex(),
                         w->RG_HjelpeText->itemIndex(), w->rgUtvalg->itemIndex()}),
             (QList<int>{0, 1, 1, 0, 0}));
    QCOMPARE(w->Uttale->title(), QString("Uttale:"));
    QCOMPARE(w->Rekkefolge->item(1)->text(), QString("alfabetisk"));

    // Uttale and Rekkefolge store their choice at once, without closing the panel.
    w->Uttale->item(0)->click();
    QCOMPARE(s.Bokstavering, 1);
    w->Rekkefolge->item(0)->click();
    QCOMPARE(s.SkriveOrd_Rekkefolge, 0);

    // Closing the panel gives Neste the focus, and a typed letter plays the sound set by the new
    // Uttale choice.
    QTest::mouseClick(w->LukkEndre, Qt::LeftButton);
    QVERIFY(!w->P_Endre->isVisible());
    QCOMPARE(w->focusWidget(), w->Neste);
    QTest::keyClicks(w, "s");
    QCOMPARE(win.p.sound.names(), QStringList{"s1.wav"}); // the new pronunciation
}

void TestSkriveOrd::levelChangeKeepsTheWordAndLoadsTheNewList()
{
    Window win({"sol;sol.svg;sol"});
    // A second level's list with the wide picture, and its word sound.
    win.writeList("SkriveOrd2.txt", {"ekorn;bred.svg;ekorn"});
    win.p.write("OrdListe/ordekorn.wav", "RIFF");
    win.show();
    TFSkriveOrd *w = win.w;
    QTest::keyClicks(w, "s");

    w->EndreClick();
    // The level choice is applied only when the panel closes, and it loads the new list into
    // comboList().
    w->rgUtvalg->item(1)->click();
    QCOMPARE(w->nivaa(), 0); // applied when the panel closes
    w->LukkEndreClick();
    QCOMPARE(w->nivaa(), 1);
    QCOMPARE(w->comboList(), QStringList{"ekorn;bred.svg;ekorn"});
    // The current word stays on screen, and the title keeps the old level until the window is
    // opened again.
    QCOMPARE(win.places(), QString("S??")); // the word on screen stays
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Skrive ord med bilde (1)"));
    QCOMPARE(w->focusWidget(), w->Neste);

    win.next();
    QCOMPARE(w->word().RettOrd(), QString("EKORN"));
    // The wide picture fills the width, 203, and half that height, 102.
    QCOMPARE(w->Image1->width(), 203); // the wide picture
    QCOMPARE(w->Image1->height(), 102);

    w->close();
    // Closing stores the level, so reopening shows the title for level 2.
    QCOMPARE(win.p.main->SkriveOrd_Nivaa, 1);
    w->open();
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Skrive ord med bilde (2)"));
}

void TestSkriveOrd::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QStringList>("sounds");
    // The columns give: still visible, beeps, whether a build is scheduled, and the sounds played.
    QTest::addColumn<int>("opens"); // the task window shown instead, 0 for none

    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false << 0 << false << QStringList{} << 0;
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << ctrl << false << 0 << false << QStringList{} << 0;
    QTest::newRow("F2 reads the word") << int(Qt::Key_F2) << 0 << true << 0 << false << QStringList{"ordsol.wav"} << 0;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << true << 0 << true << QStringList{} << 0;
    QTest::newRow("Num 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << true << 0 << true << QStringList{} << 0;
    QTest::newRow("Ctrl+F1: this task") << int(Qt::Key_F1) << ctrl << true << 1 << false << QStringList{} << 0;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << false << 0 << false << QStringList{} << 21;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << false << 0 << false << QStringList{} << 22;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << false << 0 << false << QStringList{} << 23;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << true << 0 << false << QStringList{} << 0;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << true << 0 << false << QStringList{} << 0;
    // Ctrl+Space is judged as a typed blank, which is wrong for "sol" and beeps.
    QTest::newRow("Ctrl+Space: a blank to judge")
        << int(Qt::Key_Space) << ctrl << true << 1 << false << QStringList{} << 0;
    QTest::newRow("F3") << int(Qt::Key_F3) << 0 << true << 0 << false << QStringList{} << 0;
}

void TestSkriveOrd::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Window win({"sol;sol.svg;sol", "bil;sol.svg;bil"});
    win.p.main->SkriveOrd_Rekkefolge = 1;
    win.show();
    // The key goes to the window itself, not to a focused button.
    QTest::keyClick(win.w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(win.w->isVisible(), "stays");
    QTEST(win.p.sound.beeps, "beeps");
    QTEST(win.w->T_UpdatePage->isActive(), "next");
    QTEST(win.p.sound.names(), "sounds");
    // No key in the table writes on the places, opens the message window or starts the main
    // window's T_NesteSide timer.
    QCOMPARE(win.places(), QString("???"));
    QVERIFY(!win.p.main->melding().isVisible());
    QVERIFY(!win.p.main->T_NesteSide->isActive());
    if (opens)
        QVERIFY(win.p.main->exercise(opens)->isVisible());
}

void TestSkriveOrd::wordSound()
{
    Window win({"sol;sol.svg;sol"});
    win.show();
    TFSkriveOrd *w = win.w;
    // After Les reads the word, the focus goes back to Neste.
    w->Les->setFocus();
    QTest::mouseClick(w->Les, Qt::LeftButton);
    QCOMPARE(win.p.sound.names(), QStringList{"ordsol.wav"});
    QVERIFY(win.p.sound.played.first().path.endsWith("/OrdListe/ordsol.wav"));
    QVERIFY(!win.p.sound.played.first().wait);
    QCOMPARE(w->focusWidget(), w->Neste);

    // Clicking the picture reads the word again.
    QTest::mouseClick(w->Image1, Qt::LeftButton);
    QCOMPARE(win.p.sound.names(), (QStringList{"ordsol.wav", "ordsol.wav"}));

    w->Les->setFocus();
    QTest::keyClick(w, Qt::Key_F1);
    QVERIFY(win.p.main->helpWindow(1)->isVisible());
    // F1 opens help window 1 at page 1 for this exercise.
    QCOMPARE(win.p.main->helpWindow(1)->Side, 1);
}

QTEST_MAIN(TestSkriveOrd)
#include "tst_skriveord.moc"
