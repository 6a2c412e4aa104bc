/*
 * Tests the sentence-reading window, exercise 13, against a Program fixture that writes the
 * window's input files. Each list line has three ';'-separated sections: the sentence, a picture
 * under Figurer, and space-separated word codes that name OrdListe/ord<code>.wav sounds. open()
 * and next() arm the T_UpdatePage timer, and the tests then run its handler by hand, so each page
 * is filled at once. clockFor wires both window timers into a VirtualTime. runSequence steps that
 * clock and logs mark changes and played sounds, each stamped with its virtual time, so a whole
 * reading can be compared as a list of strings.
 */
#include "ContentFiles.h"
#include "Program.h"
#include "VirtualTime.h"

#include "platform/Rounding.h"
#include "reading/TFLeseSetn.h"
#include "shell/Cursor.h"
#include "shell/HelpWindows.h"
#include "shell/PictureBox.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using testfiles::listFile;

// Six words with six codes, one for each box; Fixture writes its picture and sounds.
const QString Mannen = QStringLiteral("Mannen går tur med hunden sin.;hund.svg;mannen gaar tur med hunden sin");
// Eleven one-letter words, one more than the ten boxes the row holds, as
// tooLongSentencesArePassedOver shows.
const QString Eleven = QStringLiteral("a b c d e f g h i j k;hund.svg;a b c d e f g h i j k");

// A program whose read-sentences window reads LeseSetn.txt = `sentences`.
struct Fixture {
    // Files are written before the window is fetched, and StoreBokstaver is reset, so each test
    // starts from written-case sentences unless it sets the field again before open().
    explicit Fixture(const QStringList &sentences, QSize screen = QSize(1024, 768)) : p(screen)
    {
        p.write(QStringLiteral("LeseSetn.txt"), listFile(sentences));
        writeSounds(sentences);
        p.main->StoreBokstaver = 0; // the sentences as written, unless a test says "store"
        p.write(QStringLiteral("Figurer/hund.svg"),
                "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 36 36'><rect width='36' height='36'/></svg>");
        // The static_cast assumes exercise 13 is a TFLeseSetn.
        w = static_cast<TFLeseSetn *>(p.main->exercise(13));
    }

    void open()
    {
        // Opening only schedules the page fill. The check proves the timer is armed, and its
        // handler is then called directly instead of waiting for it.
        w->open();
        QVERIFY(w->T_UpdatePage->isActive());
        w->T_UpdatePageTimer();
        // Sounds and messages from opening are dropped, so assertions see only what the test
        // itself causes.
        p.sound.clear();
        p.messages.clear();
    }

    void next()
    {
        // Neste also defers the new page to T_UpdatePage, handled the same way as in open().
        w->NesteClick();
        QVERIFY(w->T_UpdatePage->isActive());
        w->T_UpdatePageTimer();
    }

    // Every word sound the lines name, so that none is reported missing.
    void writeSounds(const QStringList &lines)
    {
        // section(';', 2, 2) takes the third section. SkipEmptyParts ignores doubled spaces, so
        // "per x ler" writes ordper.wav, ordx.wav and ordler.wav.
        for (const QString &line : lines)
            for (const QString &code : line.section(u';', 2, 2).split(u' ', Qt::SkipEmptyParts))
                p.write(QStringLiteral("OrdListe/ord%1.wav").arg(code), "RIFF");
    }

    Program p;
    TFLeseSetn *w;
};

// The words in the boxes on show, each as its box holds it.
QStringList boxes(const TFLeseSetn *w)
{
    // Hidden labels are skipped, so the list holds one entry per word of the current sentence,
    // padding and all, e.g. " Mannen ".
    QStringList texts;
    for (const QLabel *label : w->Label)
        if (!label->isHidden())
            texts << label->text();
    return texts;
}

// Joining with no separator and then simplifying removes the padding: " Sola " + " er " gives
// "Sola er". A box holding only blanks vanishes from the result.
QString sentence(const TFLeseSetn *w) { return boxes(w).join(QString()).simplified(); }

// Returns the index of the one label whose Window colour is blue, -1 if none is, and -2 as soon as
// a second one is found.
int markedBox(const TFLeseSetn *w)
{
    int marked = -1;
    for (int k = 0; k < int(w->Label.size()); ++k)
        if (w->Label[k]->palette().color(QPalette::Window) == QColor(Qt::blue)) {
            if (marked >= 0)
                return -2;
            marked = k;
        }
    return marked;
}

VirtualTime clockFor(Fixture &f)
{
    // Each timer is registered with its handler, so time.step() fires whichever is due next. Sound
    // requests carry their times from the same recorder.
    VirtualTime time(f.p.sound);
    TFLeseSetn *w = f.w;
    time.add(w->Timer1, [w] { w->Timer1Timer(); });
    time.add(w->T_UpdatePage, [w] { w->T_UpdatePageTimer(); });
    return time;
}

// Runs the timers until all rest: "10 mark Mannen", "10 ordmannen.wav", ...
QStringList runSequence(Fixture &f, VirtualTime &time)
{
    // The mark state before the first step is the baseline, so only changes after the call are
    // logged.
    QStringList log;
    int marked = markedBox(f.w);
    qsizetype heard = f.p.sound.played.size();
    // At most 100 steps, and it stops early once step() reports nothing pending, so a timer that
    // keeps re-arming cannot hang the test.
    for (int steps = 0; steps < 100 && time.step(); ++steps) {
        const int nowMarked = markedBox(f.w);
        // Only changes are logged, so a word marked across several steps appears once. A drop to
        // no mark is logged as "clear" at the current virtual time.
        if (nowMarked != marked)
            log << QStringLiteral("%1 %2").arg(time.now).arg(
                nowMarked >= 0 ? "mark " + f.w->Label[nowMarked]->text().trimmed() : QStringLiteral("clear"));
        marked = nowMarked;
        // Sounds use the time stored with each request and only the file name, e.g. "10
        // ordsola.wav".
        for (; heard < f.p.sound.played.size(); ++heard)
            log << QStringLiteral("%1 %2").arg(f.p.sound.played.at(heard).at)
                       .arg(QFileInfo(f.p.sound.played.at(heard).path).fileName());
    }
    return log;
}

} // namespace

class TestLeseSetn : public QObject {
    Q_OBJECT

private slots:
    void layoutOn1024x768_data();
    void layoutOn1024x768();
    void wordsInBoxes_data();
    void wordsInBoxes();
    void readingWordByWord_data();
    void readingWordByWord();
    void nesteLevelAndCloseStopTheReading();
    void randomPassThenReloadWithBeep();
    void fileOrderWrapsWithoutBeep();
    void tooLongSentencesArePassedOver();
    void caseSwitchKeepsTheSentence();
    void emptyWindow_data();
    void emptyWindow();
    void missingLevelFileGivesAnEmptyWindow();
    void eachOpeningReadsTheListAsItIsNow();
    void levelKeys_data();
    void levelKeys();
    void nesteTwiceWithin200msBeeps();
};

// Expected P1 rectangle and box font size on a 1024x768 screen for level 0 and level 1.
void TestLeseSetn::layoutOn1024x768_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QRect>("p1");
    QTest::addColumn<int>("font");
    QTest::newRow("enkle") << 0 << QRect(253, 44, 517, 630) << 18;
    QTest::newRow("alle") << 1 << QRect(228, 44, 567, 630) << 15;
}

void TestLeseSetn::layoutOn1024x768()
{
    QFETCH(int, level);
    QFETCH(QRect, p1);
    QFETCH(int, font);
    Fixture f({Mannen});
    // Setninger2.txt is the list for level 1. Level 0 uses the LeseSetn.txt that Fixture writes.
    f.p.write(QStringLiteral("Setninger2.txt"), listFile({Mannen}));
    f.p.main->LeseSetn_Nivaa = level;
    f.open();
    TFLeseSetn *w = f.w;
    // The title shows the level counted from 1.
    QCOMPARE(w->windowTitle(), QStringLiteral("Kvistum 11 - Lese setninger %1").arg(level + 1));
    QCOMPARE(w->P1->geometry(), p1);
    // Shape1 is a 284-pixel square centred in P1. For width 517 the left edge is (517 - 284) / 2 =
    // 116 after integer division.
    QCOMPARE(w->Shape1->geometry(), QRect((p1.width() - 284) / 2, 48, 284, 284));
    QCOMPARE(w->P2->y(), 395);
    QCOMPARE(w->P2->height(), 73);
    // P2 is 98 % of P1's width: 0.98 × 517 = 506.66, which rounds to 507.
    QCOMPARE(w->P2->width(), kv::round(0.98 * p1.width()));
    QCOMPARE(w->Label[0]->font().pointSize(), font);
    // 60 % of P2's spare height lies above the box.
    QCOMPARE(w->Label[0]->y(), kv::round(0.6 * (73 - w->Label[0]->height())));
    QCOMPARE(w->Image1->size(), QSize(241, 241));
    QCOMPARE(w->Image1->geometry().center(), w->Shape1->geometry().center());
    // The row is centred, the boxes side by side.
    const int n = w->wordCount();
    const QLabel *last = w->Label[n - 1];
    for (int k = 1; k < n; ++k)
        QCOMPARE(w->Label[k]->x(), w->Label[k - 1]->x() + w->Label[k - 1]->width());
    // The leftover space is split between both ends to within one pixel, which allows for an odd
    // remainder.
    QVERIFY(qAbs(w->Label[0]->x() - (w->P2->width() - last->x() - last->width())) <= 1);
    QCOMPARE(w->focusWidget(), w->Les);
}

void TestLeseSetn::wordsInBoxes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("capitals");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("lastBoxSound");
    // Boxes hold each word padded with a space on both sides. "store" uppercases them, Å included,
    // and the sounds still come from the lower-case codes.
    QTest::newRow("six words") << Mannen << 0
                               << QStringList{" Mannen ", " går ", " tur ", " med ", " hunden ", " sin. "}
                               << "ordsin.wav";
    QTest::newRow("store") << Mannen << 1
                           << QStringList{" MANNEN ", " GÅR ", " TUR ", " MED ", " HUNDEN ", " SIN. "}
                           << "ordsin.wav";
    // Codes go to boxes by position, so the empty box between the two blanks takes "x" and the
    // last box takes "ler".
    QTest::newRow("two blanks make an empty box with its own code")
        << "Per  ler;hund.svg;per x ler" << 0 << QStringList{" Per ", "  ", " ler "} << "ordler.wav";
    QTest::newRow("fewer codes than words: the last is silent")
        << "Per ler nå;hund.svg;per ler" << 0 << QStringList{" Per ", " ler ", " nå "} << "";
}

void TestLeseSetn::wordsInBoxes()
{
    QFETCH(QString, line);
    QFETCH(int, capitals);
    QFETCH(QStringList, boxes);
    QFETCH(QString, lastBoxSound);
    Fixture f({line});
    // Set after Fixture resets it but before open(), so the very first page uses it.
    f.p.main->StoreBokstaver = capitals;
    f.open();
    QCOMPARE(::boxes(f.w), boxes);
    // Clicking the last visible box should play its code's sound, or nothing when the line has no
    // code left for it.
    QTest::mouseClick(f.w->Label[boxes.size() - 1], Qt::LeftButton);
    QCOMPARE(f.p.sound.names(), lastBoxSound.isEmpty() ? QStringList() : QStringList{lastBoxSound});
}

void TestLeseSetn::readingWordByWord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("events");
    // Each word is marked and sounded at the same moment, 2000 ms apart from 10 ms after F2. The
    // mark clears 2000 ms after the last word: 10, 2010, 4010, then 6010.
    QTest::newRow("three words")
        << "Sola er gul.;hund.svg;sola er gul"
        << QStringList{"10 mark Sola", "10 ordsola.wav", "2010 mark er", "2010 order.wav", "4010 mark gul.",
                       "4010 ordgul.wav", "6010 clear"};
    // A word with no code keeps its 2000 ms slot and is marked, but nothing is heard.
    QTest::newRow("a word without a code is marked in silence")
        << "Sola er gul.;hund.svg;sola er"
        << QStringList{"10 mark Sola", "10 ordsola.wav", "2010 mark er", "2010 order.wav", "4010 mark gul.",
                       "6010 clear"};
}

void TestLeseSetn::readingWordByWord()
{
    QFETCH(QString, line);
    QFETCH(QStringList, events);
    Fixture f({line});
    f.open();
    VirtualTime time = clockFor(f);
    f.w->Les->setFocus();
    // act() delivers the key at the current virtual time, so the log's times count from the F2
    // press.
    time.act([&] { QTest::keyClick(f.w, Qt::Key_F2); });
    QCOMPARE(runSequence(f, time), events);
    // After the reading, Timer1 is back to Tag 0 with its 10 ms interval, and focus has moved to
    // Neste.
    QCOMPARE(f.w->Timer1->Tag, 0);
    QCOMPARE(f.w->Timer1->interval(), 10);
    QCOMPARE(f.w->focusWidget(), f.w->Neste);
}

void TestLeseSetn::nesteLevelAndCloseStopTheReading()
{
    Fixture f({Mannen, "Sola er gul.;hund.svg;sola er gul"});
    f.p.write(QStringLiteral("Setninger2.txt"), listFile({Mannen}));
    // File order, so Neste brings up the second line.
    f.p.main->LeseSetn_Rekkefolge = 1;
    f.open();
    VirtualTime time = clockFor(f);
    time.act([&] { f.w->LesClick(); });
    // Two steps reach the second word, box 1.
    time.step();
    time.step();
    QCOMPARE(markedBox(f.w), 1);
    // Neste in the middle of a reading stops Timer1. The next page then shows nothing marked and
    // plays nothing.
    time.act([&] { f.w->NesteClick(); });
    QVERIFY(!f.w->Timer1->isActive());
    QCOMPARE(runSequence(f, time), QStringList()); // nothing marked or heard on the new sentence
    QCOMPARE(sentence(f.w), QStringLiteral("Sola er gul."));

    // Switching level with Ctrl+F5 during a reading keeps the window open but stops and resets
    // Timer1.
    f.w->LesClick();
    f.w->Timer1Timer();
    QTest::keyClick(f.w, Qt::Key_F5, Qt::ControlModifier); // the level "alle"
    QVERIFY(f.w->isVisible());
    QCOMPARE(f.w->Timer1->Tag, 0);
    QVERIFY(!f.w->Timer1->isActive());

    // Closing during a reading also stops the timer and removes the mark.
    f.w->T_UpdatePageTimer();
    f.w->LesClick();
    f.w->Timer1Timer();
    f.w->close();
    QVERIFY(!f.w->Timer1->isActive());
    QCOMPARE(markedBox(f.w), -1);
}

void TestLeseSetn::randomPassThenReloadWithBeep()
{
    Fixture f({"A;hund.svg;a", "B;hund.svg;b", "C;hund.svg;c", "D;hund.svg;d"});
    f.open();
    QStringList seen{sentence(f.w)};
    // Three presses after the first page show four sentences. Sorting turns the check into "each
    // line once" whatever the random order.
    for (int press = 0; press < 3; ++press) {
        f.next();
        seen << sentence(f.w);
    }
    seen.sort();
    QCOMPARE(seen, (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(f.p.sound.beeps, 0);
    // Once every line has been shown, the next press beeps once and brings back a line from the
    // same list.
    f.next();
    QCOMPARE(f.p.sound.beeps, 1);
    QVERIFY(seen.contains(sentence(f.w)));
}

void TestLeseSetn::fileOrderWrapsWithoutBeep()
{
    Fixture f({"a;hund.svg;a", "b;hund.svg;b", "c;hund.svg;c"});
    f.p.main->LeseSetn_Rekkefolge = 1;
    f.open();
    QStringList shown{sentence(f.w)};
    for (int press = 0; press < 3; ++press) {
        f.next();
        shown << sentence(f.w);
    }
    // In file order the fourth page wraps to the first line, and no beep is heard.
    QCOMPARE(shown, (QStringList{"a", "b", "c", "a"}));
    QCOMPARE(f.p.sound.beeps, 0);
}

void TestLeseSetn::tooLongSentencesArePassedOver()
{
    // Ten words fit; an eleventh would need a box the row does not have.
    const QString ten = QStringLiteral("a b c d e f g h i j;hund.svg;a b c d e f g h i j");
    Fixture f({ten, Eleven, "Sola er gul.;hund.svg;sola er gul"});
    f.p.main->LeseSetn_Rekkefolge = 1;
    f.open();
    // Ten words use all ten boxes.
    QCOMPARE(boxes(f.w).size(), 10);
    f.next();
    // The too-long line is reported with its own text, and the line after it is shown instead.
    QCOMPARE(f.p.messages.infos, QStringList{"Setningen er for lang: a b c d e f g h i j k"});
    QCOMPARE(sentence(f.w), QStringLiteral("Sola er gul.")); // the next line instead

    // A file of nothing but such lines: one message, an empty window, no loop.
    Fixture bad({Eleven, Eleven, Eleven});
    // The window is opened without Fixture::open, so the opening message is not cleared. All three
    // long lines are counted in a single message.
    bad.w->open();
    bad.w->T_UpdatePageTimer();
    QCOMPARE(bad.p.messages.infos, QStringList{"3 setninger er for lange og blir hoppet over"});
    QVERIFY(boxes(bad.w).isEmpty());
    QVERIFY(bad.w->Image1->isHidden());
    // Les on an empty page only beeps; no reading timer starts.
    bad.w->LesClick();
    QCOMPARE(bad.p.sound.beeps, 1);
    QVERIFY(!bad.w->Timer1->isActive());
}

void TestLeseSetn::caseSwitchKeepsTheSentence()
{
    Fixture f({Mannen, "Sola er gul.;hund.svg;sola er gul", "A;hund.svg;a"});
    f.p.main->StoreBokstaver = 0;
    f.open();
    const QString before = sentence(f.w);
    // comboList's size before the switch, used to show that no further line was taken from the
    // list.
    const qsizetype left = f.w->comboList().size();
    f.w->EndreClick();
    // Item 0 of RG1 sets StoreBokstaver to 1. The same sentence is redrawn in capitals, and item 1
    // restores the written case.
    f.w->RG1->item(0)->click(); // "store"
    QCOMPARE(f.p.main->StoreBokstaver, 1);
    QCOMPARE(sentence(f.w), before.toUpper());
    QCOMPARE(f.w->comboList().size(), left); // no other sentence used up
    f.w->RG1->item(1)->click();
    QCOMPARE(sentence(f.w), before);
}

void TestLeseSetn::emptyWindow_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("blank lines") << QByteArray("\r\n  \r\n\t\r\n");
    // No line here has a sentence: the file is empty, holds only blank lines, or has a blank first
    // section.
    QTest::newRow("pictures and sounds without a sentence") << QByteArray("  ;hund.svg;hund\r\n;sol.svg;sol\r\n");
}

// A file that holds no sentence: said once, naming the file; then nothing to
// read and nothing to go on to.
void TestLeseSetn::emptyWindow()
{
    QFETCH(QByteArray, file);
    // Program is used directly because Fixture would write a list of its own.
    Program p;
    p.write(QStringLiteral("LeseSetn.txt"), file);
    auto *w = static_cast<TFLeseSetn *>(p.main->exercise(13));
    w->open();
    w->T_UpdatePageTimer();
    QVERIFY(boxes(w).isEmpty());
    QCOMPARE(p.messages.infos, QStringList{"Ingen setninger å lese i filen : " + p.path("LeseSetn.txt")});
    w->LesClick();
    w->NesteClick();
    // Neste may or may not schedule a page update here; it is run only if one is pending.
    if (w->T_UpdatePage->isActive())
        w->T_UpdatePageTimer();
    QVERIFY(boxes(w).isEmpty());
    QVERIFY(p.sound.played.isEmpty());
    QCOMPARE(p.sound.beeps, 2); // Les and Neste: nothing to read, nothing to go on to
    // The "no sentences" message is given once, not again on Les or Neste.
    QCOMPARE(p.messages.infos.size(), 1);
}

void TestLeseSetn::missingLevelFileGivesAnEmptyWindow()
{
    Fixture f({Mannen});
    f.p.main->LeseSetn_Nivaa = 0;
    f.open();
    QCOMPARE(boxes(f.w).size(), 6);
    // Level 1's file, Setninger2.txt, was never written. The title still switches, and the page
    // after Neste stays empty.
    QTest::keyClick(f.w, Qt::Key_F5, Qt::ControlModifier); // "alle": its file is missing
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Kvistum 11 - Lese setninger 2"));
    f.w->T_UpdatePageTimer();
    f.w->NesteClick();
    QVERIFY(boxes(f.w).isEmpty());
    // The message from the failed open names the missing file. Nothing else was reported after
    // opening.
    QCOMPARE(f.p.messages.infos, QStringList{"Kan ikke åpne filen: " + f.p.path(QStringLiteral("Setninger2.txt"))});
}

void TestLeseSetn::eachOpeningReadsTheListAsItIsNow()
{
    Fixture f({Mannen});
    f.p.main->LeseSetn_Nivaa = 0;
    f.open();
    QVERIFY2(sentence(f.w).endsWith("hunden sin."), qPrintable(sentence(f.w)));
    // Closing empties comboList, so the next opening must read the file again.
    f.w->close();
    QVERIFY(f.w->comboList().isEmpty()); // let go of until the next opening

    // Edited by the teacher between two openings, to the same size.
    const QString edited = QString(Mannen).replace("sin", "min");
    f.writeSounds({edited});
    f.p.write(QStringLiteral("LeseSetn.txt"), listFile({edited}));
    f.open();
    QVERIFY2(sentence(f.w).endsWith("hunden min."), qPrintable(sentence(f.w)));
    f.w->close();

    QVERIFY(QFile::remove(f.p.path(QStringLiteral("LeseSetn.txt"))));
    // With the file removed, each opening reports the failure again: two openings give two
    // identical messages.
    for (int opening = 0; opening < 2; ++opening) {
        f.w->open();
        f.w->close();
    }
    const QString told = "Kan ikke åpne filen: " + f.p.path(QStringLiteral("LeseSetn.txt"));
    QCOMPARE(f.p.messages.infos, QStringList({told, told}));
}

void TestLeseSetn::levelKeys_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("switches");
    // Ctrl+F4 chooses level 0 and Ctrl+F5 level 1. The key for the level already shown beeps and
    // changes nothing.
    QTest::newRow("Ctrl+F4 at enkle") << 0 << int(Qt::Key_F4) << false;
    QTest::newRow("Ctrl+F5 at enkle") << 0 << int(Qt::Key_F5) << true;
    QTest::newRow("Ctrl+F4 at alle") << 1 << int(Qt::Key_F4) << true;
    QTest::newRow("Ctrl+F5 at alle") << 1 << int(Qt::Key_F5) << false;
}

void TestLeseSetn::levelKeys()
{
    QFETCH(int, level);
    QFETCH(int, key);
    QFETCH(bool, switches);
    Fixture f({Mannen});
    f.p.write(QStringLiteral("Setninger2.txt"), listFile({"Sola er gul.;hund.svg;sola er gul"}));
    f.writeSounds({"Sola er gul.;hund.svg;sola er gul"});
    f.p.main->LeseSetn_Nivaa = level;
    f.open();
    QTest::keyClick(f.w, Qt::Key(key), Qt::ControlModifier);
    // The level expected after the key: 1 - level flips 0 and 1.
    const int now = switches ? 1 - level : level;
    QVERIFY(f.w->isVisible());
    QCOMPARE(f.p.sound.beeps, switches ? 0 : 1);
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Kvistum 11 - Lese setninger %1").arg(now + 1));
    QCOMPARE(f.w->P1->width(), now == 0 ? 517 : 567);
    QCOMPARE(f.w->Label[0]->font().pointSize(), now == 0 ? 18 : 15);
    if (switches) {
        // After a switch, the next page comes from the new level's list, and the busy cursor has
        // been released.
        f.w->T_UpdatePageTimer();
        QCOMPARE(sentence(f.w), now == 0 ? QStringLiteral("Mannen går tur med hunden sin.") : "Sola er gul.");
        QVERIFY(!cursor::isBusy());
    }
    f.w->close();
    // The level chosen is kept in main after the window closes.
    QCOMPARE(f.p.main->LeseSetn_Nivaa, now);
}

void TestLeseSetn::nesteTwiceWithin200msBeeps()
{
    Fixture f({Mannen, "Sola er gul.;hund.svg;sola er gul"});
    f.open();
    // Neste empties the page and hides the picture at once. The new page waits on the 200 ms
    // T_UpdatePage timer.
    f.w->NesteClick();
    QVERIFY(boxes(f.w).isEmpty());
    QVERIFY(f.w->Image1->isHidden());
    // A second Neste before that timer fires beeps instead.
    f.w->NesteClick();
    QCOMPARE(f.p.sound.beeps, 1);
    QCOMPARE(f.w->T_UpdatePage->interval(), 200);
}

QTEST_MAIN(TestLeseSetn)
#include "tst_lesesetn.moc"
