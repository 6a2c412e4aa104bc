/*
 * Tests the read-words exercise window, TFLeseOrd, against a Program built in a fixture directory.
 * Each test writes a word list whose lines take the form word;picture;sound code, along with
 * letter sounds, word sounds and pictures, then opens exercise 12. It drives the window through
 * its click handlers, keys and timer handlers. VirtualTime fires Timer1, SoundDelay and
 * T_UpdatePage in simulated milliseconds, so runSequence can log when each letter box is marked
 * and each sound is asked for. Settings in p.main are set before open() or through the change
 * panel, and the tests check that they are stored and applied.
 */
#include "ContentFiles.h"
#include "Program.h"
#include "VirtualTime.h"

#include "reading/TFLeseOrd.h"
#include "shell/Cursor.h"
#include "shell/HelpWindows.h"
#include "shell/PictureBox.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using testfiles::listFile;
using testfiles::svg;

// A program whose read-words window has LeseOrd1.txt = `words`, every letter
// and word sound it may ask for, and three pictures.
struct Fixture {
    // Each letter gets two sound files, with suffix 1 and suffix 2. soundingOut shows that
    // Bokstavering 1 asks for suffix 1 and Bokstavering 0 asks for suffix 2, so both must exist
    // for either setting.
    explicit Fixture(const QStringList &words, QSize screen = QSize(1024, 768)) : p(screen)
    {
        p.write(QStringLiteral("LeseOrd1.txt"), listFile(words));
        // These three names cover letters outside a to z; the test data shows Ø being heard as
        // oe1.wav or oe2.wav.
        QStringList letters{"ae", "oe", "aa"};
        for (char letter = 'a'; letter <= 'z'; ++letter)
            letters << QString(QChar(letter));
        for (const QString &letter : letters)
            for (const char *n : {"1", "2"})
                p.write(QStringLiteral("LydFiler/%1%2.wav").arg(letter, n), "RIFF");
        // Each code matches the third field of a word line used below; "lang" serves both the
        // ten-letter word and the too-long words.
        for (const QString &code : {"sol", "mus", "hus", "a", "b", "c", "lang", "oy", "ab"})
            p.write(QStringLiteral("OrdListe/ord%1.wav").arg(code), "RIFF");
        // Three shapes for pictureIsFitted: wide 40 × 20, tall 20 × 40 and square 36 × 36, chosen
        // so that scaling the longer side gives a distinct box for each.
        p.write(QStringLiteral("Figurer/bred.svg"), svg(40, 20));
        p.write(QStringLiteral("Figurer/hoy.svg"), svg(20, 40));
        p.write(QStringLiteral("Figurer/lik.svg"), svg(36, 36));
        // The cast relies on exercise 12 being this window.
        w = static_cast<TFLeseOrd *>(p.main->exercise(12));
    }

    void open()
    {
        // Opening may report problems and play sounds. Both are cleared afterwards, so a test sees
        // only what its own actions cause.
        w->open();
        p.sound.clear();
        p.messages.clear();
    }

    // Neste, and the word it brings 100 ms later.
    void next()
    {
        // NesteClick only starts T_UpdatePage. The handler is then called directly instead of
        // waiting the 100 ms, and QVERIFY first proves the timer really was pending.
        w->NesteClick();
        QVERIFY(w->T_UpdatePage->isActive());
        w->T_UpdatePageTimer();
    }

    Program p;
    TFLeseOrd *w;
};

// The word in the letter boxes on show.
QString shownWord(const TFLeseOrd *w)
{
    QString word;
    // Boxes beyond the word's length are hidden. A blank in the word is a shown box with a space,
    // so "A B" reads back with its space.
    for (const QLabel *label : w->Label)
        if (!label->isHidden())
            word += label->text();
    return word;
}

bool isMarked(const QLabel *label)
{
    // A box counts as marked only when it fills its background, and that background is blue with
    // white text; all three conditions must hold.
    return label->autoFillBackground() && label->palette().color(QPalette::Window) == QColor(Qt::blue)
        && label->palette().color(QPalette::WindowText) == QColor(Qt::white);
}

// The index of the one marked letter box, or -1.
int markedBox(const TFLeseOrd *w)
{
    // -1 means no mark. -2 means two marks at once, which differs from both -1 and any index, so
    // runSequence logs a change and a comparison against one index fails.
    int marked = -1;
    for (int i = 0; i < int(w->Label.size()); ++i)
        if (isMarked(w->Label[i])) {
            if (marked >= 0)
                return -2; // two marks at once
            marked = i;
        }
    return marked;
}

VirtualTime clockFor(Fixture &f)
{
    // VirtualTime is given p.sound, and each sound request then carries a time `at` that
    // runSequence logs.
    VirtualTime time(f.p.sound);
    TFLeseOrd *w = f.w;
    // Each timer is tied to its own timeout handler so that time.step() can fire it when its
    // virtual interval runs out.
    time.add(w->Timer1, [w] { w->Timer1Timer(); });
    time.add(w->SoundDelay, [w] { w->SoundDelayTimer(); });
    time.add(w->T_UpdatePage, [w] { w->T_UpdatePageTimer(); });
    return time;
}

// Runs the timers until all are at rest and tells what happened when:
// "10 mark S", "60 s1.wav", "6010 clear", ...
QStringList runSequence(Fixture &f, VirtualTime &time)
{
    QStringList log;
    int marked = markedBox(f.w);
    qsizetype heard = f.p.sound.played.size();
    // time.step() returns false once nothing is pending. The limit of 100 steps ends a sequence
    // that keeps rearming itself instead of hanging the test.
    for (int steps = 0; steps < 100 && time.step(); ++steps) {
        // Marks are sampled after each step and logged only when they change, stamped with
        // time.now. A mark that holds over several steps therefore appears once.
        const int nowMarked = markedBox(f.w);
        if (nowMarked != marked)
            log << QStringLiteral("%1 %2").arg(time.now).arg(
                nowMarked >= 0 ? "mark " + f.w->Label[nowMarked]->text() : QStringLiteral("clear"));
        marked = nowMarked;
        // `heard` walks on from the sounds logged so far, and each sound is stamped with its own
        // request time rather than time.now. That is how "60 s1.wav" can follow "10 mark S" by 50
        // ms.
        for (; heard < f.p.sound.played.size(); ++heard) {
            const auto &request = f.p.sound.played.at(heard);
            log << QStringLiteral("%1 %2").arg(request.at).arg(QFileInfo(request.path).fileName());
        }
    }
    return log;
}

} // namespace

// Each private slot runs as one test. A slot ending in _data supplies the rows for the slot of the
// same name, which reads them with QFETCH.
class TestLeseOrd : public QObject {
    Q_OBJECT

private slots:
    void layoutOn1024x768();
    void pictureIsFitted_data();
    void pictureIsFitted();
    void longestWordFillsTheRow();
    void tooLongWordsAreToldOnceAndSkipped_data();
    void tooLongWordsAreToldOnceAndSkipped();
    void speechIsPacedByPreciseTimers();
    void randomPassThenReloadWithBeep();
    void fileOrderWrapsWithoutBeep();
    void soundingOut_data();
    void soundingOut();
    void nesteStopsTheSoundingOut();
    void nesteTwiceWithin100msBeeps();
    void lukkRefusedWhileSoundingOut();
    void lettersChangeCaseAtOnce();
    void pronunciationAndOrderStoredAtOnce();
    void levelChangeRestartsTheWindow();
    void keys_data();
    void keys();
    void emptyWindowWithoutWords_data();
    void emptyWindowWithoutWords();
};

void TestLeseOrd::layoutOn1024x768()
{
    Fixture f({"SOL;bred.svg;sol"});
    f.open();
    TFLeseOrd *w = f.w;
    // P1 is centred across the 1024-pixel screen: 244 + 536 + 244 = 1024.
    QCOMPARE(w->P1->geometry(), QRect(244, 44, 536, 630));
    QCOMPARE(w->P2->geometry(), QRect(5, 441, 525, 63));
    QCOMPARE(w->Shape1->geometry(), QRect(124, 72, 288, 288));
    for (const QLabel *label : w->Label) {
        QCOMPARE(label->size(), QSize(50, 55));
        QCOMPARE(label->y(), 4);
        QCOMPARE(label->font().pointSize(), 31);
        QVERIFY(label->font().bold());
    }
    QCOMPARE(w->PageNr->font().pointSize(), 10);
    QCOMPARE(w->PageNr->text(), QStringLiteral("1"));
    QCOMPARE(w->PageNr->pos(), QPoint(515, 605));
    // Les and Neste: a pair either side of the middle, 13 pixels above the bottom.
    QCOMPARE(w->Les->x() + w->Les->width(), 268 - 3);
    QCOMPARE(w->Neste->x(), 268 - 3 + 5);
    QCOMPARE(w->Les->y() + w->Les->height(), 630 - 13);
    QCOMPARE(w->Neste->y(), w->Les->y());
    QCOMPARE(w->windowTitle(), QStringLiteral("Kvistum 11 - Lese ord 1"));
    QCOMPARE(w->focusWidget(), w->Neste);
    QVERIFY(!cursor::isBusy());

    // The running number is right-aligned: more digits grow to the left.
    // (The first press reloads the one-word file, which counts from 1 again.)
    const int right = w->PageNr->geometry().right();
    // File order is set so that each press moves on predictably. Page 1 is shown, the first press
    // reloads and shows 1 again, and nine more presses count up to 10.
    f.p.main->LeseOrd_Rekkefolge = 1;
    for (int press = 0; press < 10; ++press)
        f.next();
    QCOMPARE(w->PageNr->text(), QStringLiteral("10"));
    // The right edge stays fixed while the two-digit text starts left of the one-digit position at
    // 515.
    QCOMPARE(w->PageNr->geometry().right(), right);
    QVERIFY(w->PageNr->x() < 515);
}

void TestLeseOrd::pictureIsFitted_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("geometry"); // in P1; empty: no picture on show
    // Shape1 is 288 × 288 at (124, 72); the longer side becomes 230.
    QTest::newRow("wide") << "bred.svg" << QRect(153, 158, 230, 115);
    QTest::newRow("tall") << "hoy.svg" << QRect(210, 101, 115, 230);
    QTest::newRow("square") << "lik.svg" << QRect(153, 101, 230, 230);
    // The metafile is 60 × 120, the same ratio as hoy.svg, so it lands in the same box.
    QTest::newRow("tall metafile") << "hoy.wmf" << QRect(210, 101, 115, 230);
    QTest::newRow("missing") << "borte.wmf" << QRect();
    QTest::newRow("broken metafile") << "odelagt.wmf" << QRect();
}

void TestLeseOrd::pictureIsFitted()
{
    QFETCH(QString, picture);
    QFETCH(QRect, geometry);
    Fixture f({"SOL;" + picture + ";sol"});
    // The metafiles come from the picture tests' fixtures and are copied into Figurer under the
    // names the word lines use.
    const QString metafiles = QDir::cleanPath(QStringLiteral(FIXTURES "/../../pictures/fixtures")) + '/';
    QFile::copy(metafiles + "inkscape-tall.wmf", f.p.path("Figurer/hoy.wmf")); // 60 × 120
    QFile::copy(metafiles + "broken-truncated.wmf", f.p.path("Figurer/odelagt.wmf"));
    f.open();
    QCOMPARE(shownWord(f.w), QStringLiteral("SOL"));
    // The picture is hidden exactly in the rows with an empty geometry: a missing file or a
    // metafile that cannot be read.
    QCOMPARE(f.w->Image1->isHidden(), geometry.isNull());
    QVERIFY(f.p.messages.infos.isEmpty()); // the content check names a missing picture
    if (geometry.isNull())
        return;
    QCOMPARE(f.w->Image1->geometry(), geometry);
    QTest::mouseClick(f.w->Image1, Qt::LeftButton); // as Les
    // An active Timer1 shows that clicking the picture started the sounding-out.
    QVERIFY(f.w->Timer1->isActive());
}

void TestLeseOrd::longestWordFillsTheRow()
{
    const QString word = QStringLiteral("ABCDEFGHIJ");
    Fixture f({"SOL;bred.svg;sol", word + ";hoy.svg;lang"});
    f.p.main->LeseOrd_Rekkefolge = 1;
    f.open();
    f.next();
    QCOMPARE(shownWord(f.w), word);
    QVERIFY(f.p.messages.errors.isEmpty() && f.p.messages.infos.isEmpty());
    QVERIFY(!f.w->Image1->isHidden());
    QCOMPARE(f.w->PageNr->text(), QStringLiteral("2"));
    QCOMPARE(f.w->Label[0]->x(), 12); // 10 boxes of 50 from the left (525 − 500) div 2

    VirtualTime time = clockFor(f);
    f.p.sound.clear();
    time.act([&] { f.w->LesClick(); });
    runSequence(f, time);
    // Eleven sounds are expected: one for each of the ten letters, plus the word itself.
    QCOMPARE(f.p.sound.names().size(), 11);
}

void TestLeseOrd::tooLongWordsAreToldOnceAndSkipped_data()
{
    QTest::addColumn<int>("order");
    QTest::newRow("random") << 0;
    QTest::newRow("file order") << 1;
}

void TestLeseOrd::tooLongWordsAreToldOnceAndSkipped()
{
    QFETCH(int, order);
    QStringList lines{"SOL;bred.svg;sol"};
    // KROKODILLER has eleven letters, one more than the ten boxes, so all thirty copies are
    // unusable. The blank line that follows yields no word either.
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("KROKODILLER;bred.svg;lang");
    lines << "" << "HUS;bred.svg;hus";
    Fixture f(lines);
    f.p.main->LeseOrd_Rekkefolge = order;
    f.w->open();
    const QString told = "30 ord i " + f.p.path("LeseOrd1.txt") + " er for lange og blir hoppet over";
    // The thirty skipped words are reported together, in one message.
    QCOMPARE(f.p.messages.infos, QStringList{told});
    QVERIFY(f.p.messages.errors.isEmpty());

    // Only the two usable words come, pass after pass, without another word.
    QSet<QString> seen{shownWord(f.w)};
    // Five presses force at least one reload in both orders, because only two words remain. The
    // single message afterwards shows that a reload does not report the skipped words again.
    for (int press = 0; press < 5; ++press) {
        f.next();
        seen << shownWord(f.w);
        QVERIFY(!f.w->Image1->isHidden());
    }
    QCOMPARE(seen, (QSet<QString>{"SOL", "HUS"}));
    QCOMPARE(f.p.messages.infos, QStringList{told});
}

void TestLeseOrd::randomPassThenReloadWithBeep()
{
    const QStringList words = {"A;bred.svg;a", "B;bred.svg;b", "C;bred.svg;c", "HUS;bred.svg;hus",
                               "MUS;bred.svg;mus"};
    Fixture f(words);
    f.open();
    QStringList seen{shownWord(f.w)};
    // In random order each press shows a word not yet used, so five pages cover all five words
    // once, with pages numbered 1 to 5.
    for (int press = 2; press <= 5; ++press) {
        f.next();
        seen << shownWord(f.w);
        QCOMPARE(f.w->PageNr->text(), QString::number(press));
    }
    seen.sort();
    QCOMPARE(seen, (QStringList{"A", "B", "C", "HUS", "MUS"}));
    QCOMPARE(f.p.sound.beeps, 0);

    f.next(); // every word used: the file is read again, with a beep
    QCOMPARE(f.p.sound.beeps, 1);
    QVERIFY(seen.contains(shownWord(f.w)));
    QCOMPARE(f.w->PageNr->text(), QStringLiteral("1"));
}

void TestLeseOrd::fileOrderWrapsWithoutBeep()
{
    Fixture f({"a;bred.svg;a", "b;bred.svg;b", "c;bred.svg;c"});
    f.p.main->LeseOrd_Rekkefolge = 1;
    f.open();
    // Word and page number are joined in one string, so "a4" shows that the list wraps back to its
    // first word while the page count keeps rising and no beep sounds.
    QStringList shown{shownWord(f.w) + f.w->PageNr->text()};
    for (int press = 0; press < 3; ++press) {
        f.next();
        shown << shownWord(f.w) + f.w->PageNr->text();
    }
    QCOMPARE(shown, (QStringList{"a1", "b2", "c3", "a4"}));
    QCOMPARE(f.p.sound.beeps, 0);
}

void TestLeseOrd::soundingOut_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("bokstavering");
    QTest::addColumn<QStringList>("events");
    // Letter k is marked at 10 + 2000 k ms and heard 50 ms later; the last mark
    // is cleared 2000 ms after it was set and the word heard 100 ms after that.
    QTest::newRow("SOL") << "SOL;bred.svg;sol" << 1
                         << QStringList{"10 mark S",    "60 s1.wav",  "2010 mark O", "2060 o1.wav", "4010 mark L",
                                        "4060 l1.wav",  "6010 clear", "6110 ordsol.wav"};
    QTest::newRow("Ø by name") << "Ø;bred.svg;oy" << 1
                               << QStringList{"10 mark Ø", "60 oe1.wav", "2010 clear", "2110 ordoy.wav"};
    QTest::newRow("ø by sound") << "Ø;bred.svg;oy" << 0
                                << QStringList{"10 mark Ø", "60 oe2.wav", "2010 clear", "2110 ordoy.wav"};
    // A blank box is marked like a letter but has no sound of its own.
    QTest::newRow("blank box") << "A B;bred.svg;ab" << 1
                               << QStringList{"10 mark A",   "60 a1.wav",  "2010 mark  ", "4010 mark B",
                                              "4060 b1.wav", "6010 clear", "6110 ordab.wav"};
}

void TestLeseOrd::soundingOut()
{
    QFETCH(QString, word);
    QFETCH(int, bokstavering);
    QFETCH(QStringList, events);
    Fixture f({word});
    f.p.main->Bokstavering = bokstavering;
    f.open();
    VirtualTime time = clockFor(f);
    f.w->Les->setFocus();
    // F2 is sent while Les has the focus, so the key works from any focused control.
    time.act([&] { QTest::keyClick(f.w, Qt::Key_F2); });
    QCOMPARE(runSequence(f, time), events);
    QVERIFY(f.p.messages.infos.isEmpty());
    // Afterwards Timer1 is back at Tag 0 and its 10 ms interval, and the focus is on Neste. A new
    // sequence thus starts again from the first letter at 10 ms.
    QCOMPARE(f.w->Timer1->Tag, 0);
    QCOMPARE(f.w->Timer1->interval(), 10);
    QCOMPARE(f.w->focusWidget(), f.w->Neste);
}

void TestLeseOrd::nesteStopsTheSoundingOut()
{
    Fixture f({"SOL;bred.svg;sol", "MUS;bred.svg;mus"});
    f.p.main->LeseOrd_Rekkefolge = 1;
    f.open();
    VirtualTime time = clockFor(f);
    time.act([&] { f.w->LesClick(); });
    // Each step fires the next due event, so after three steps O, box 1, is marked and o1.wav, due
    // at 2060, has not yet been asked for.
    time.step(); // S marked
    time.step(); // s heard
    time.step(); // O marked
    QCOMPARE(markedBox(f.w), 1);
    time.act([&] { f.w->NesteClick(); });
    QVERIFY(!f.w->Timer1->isActive());
    QStringList rest = runSequence(f, time);
    QCOMPARE(shownWord(f.w), QStringLiteral("MUS"));
    // Stopping Timer1 right away is what keeps the old sequence from marking or sounding anything
    // on MUS.
    QCOMPARE(rest, QStringList()); // no mark, no sound on the new word
    QCOMPARE(f.p.sound.names(), (QStringList{"s1.wav"}));

    // The new word sounds out from its first letter.
    const qint64 start = time.now;
    time.act([&] { f.w->LesClick(); });
    // The first mark comes 10 ms after Les, the same offset as on a freshly opened window.
    QCOMPARE(runSequence(f, time).first(), QStringLiteral("%1 mark M").arg(start + 10));
}

void TestLeseOrd::nesteTwiceWithin100msBeeps()
{
    Fixture f({"SOL;bred.svg;sol", "MUS;bred.svg;mus"});
    f.p.main->LeseOrd_Rekkefolge = 1;
    f.open();
    // Until T_UpdatePage fires, the first press leaves the boxes empty and the picture hidden.
    f.w->NesteClick();
    QVERIFY(f.w->Image1->isHidden());
    QCOMPARE(shownWord(f.w), QString());
    // A second press while the update is still pending only beeps. It must not skip past MUS.
    f.w->NesteClick();
    QCOMPARE(f.p.sound.beeps, 1);
    f.w->T_UpdatePageTimer();
    QVERIFY(!f.w->T_UpdatePage->isActive());
    QCOMPARE(shownWord(f.w), QStringLiteral("MUS")); // the second press moved nothing on
    // Once the update has run, Neste works again without a beep.
    f.w->NesteClick();
    QCOMPARE(f.p.sound.beeps, 1);
}

void TestLeseOrd::lukkRefusedWhileSoundingOut()
{
    Fixture f({"SOL;bred.svg;sol"});
    f.open();
    // A single Timer1 tick puts the sequence under way, with S marked, before Lukk is tried.
    f.w->LesClick();
    f.w->Timer1Timer();
    f.w->LukkClick();
    QCOMPARE(f.p.sound.beeps, 1);
    QVERIFY(f.w->isVisible());

    // Esc still closes, and the sequence stops with the window.
    QTest::keyClick(f.w, Qt::Key_Escape);
    QVERIFY(!f.w->isVisible());
    // Closing with Esc must stop both timers, or they would go on marking and sounding in a hidden
    // window.
    QVERIFY(!f.w->Timer1->isActive());
    QVERIFY(!f.w->SoundDelay->isActive());

    f.open();
    // With no sequence running, Lukk closes the window.
    f.w->LukkClick();
    QVERIFY(!f.w->isVisible());
}

void TestLeseOrd::lettersChangeCaseAtOnce()
{
    Fixture f({"SOL;bred.svg;sol", "MUS;bred.svg;mus"});
    f.p.main->LeseOrd_Rekkefolge = 1;
    f.open();
    f.w->EndreClick();
    QVERIFY(f.w->P_Endre->isVisible());
    QCOMPARE(f.w->RG1->itemIndex(), 0);
    // Item 1 stores StoreBokstaver 0 and rewrites the word on show at once, without waiting for
    // the next word.
    f.w->RG1->item(1)->click(); // "små"
    QCOMPARE(f.p.main->StoreBokstaver, 0);
    QCOMPARE(shownWord(f.w), QStringLiteral("sol"));
    f.w->Les->setFocus();
    // Les holds the focus before closing, so the check shows that closing the panel moves the
    // focus to Neste.
    f.w->LukkEndreClick();
    QVERIFY(!f.w->P_Endre->isVisible());
    QCOMPARE(f.w->focusWidget(), f.w->Neste);
    f.next();
    QCOMPARE(shownWord(f.w), QStringLiteral("mus"));

    f.w->EndreClick();
    // Reopening the panel shows the stored choice, item 1.
    QCOMPARE(f.w->RG1->itemIndex(), 1);
    f.w->RG1->item(0)->click(); // "store"
    QCOMPARE(f.p.main->StoreBokstaver, 1);
    QCOMPARE(shownWord(f.w), QStringLiteral("MUS"));
}

void TestLeseOrd::pronunciationAndOrderStoredAtOnce()
{
    Fixture f({"SOL;bred.svg;sol"});
    f.open();
    f.w->EndreClick();
    QCOMPARE(f.w->Uttale->itemIndex(), 0);
    QCOMPARE(f.w->Rekkefolge->itemIndex(), 0);
    // The Uttale index is the inverse of Bokstavering: item 1 stores 0 and item 0 stores 1. The
    // Rekkefolge index is stored as it stands.
    f.w->Uttale->item(1)->click();
    f.w->Rekkefolge->item(1)->click();
    QCOMPARE(f.p.main->Bokstavering, 0);
    QCOMPARE(f.p.main->LeseOrd_Rekkefolge, 1);
    f.w->Uttale->item(0)->click();
    QCOMPARE(f.p.main->Bokstavering, 1);
}

void TestLeseOrd::levelChangeRestartsTheWindow()
{
    Fixture f({"SOL;bred.svg;sol", "MUS;bred.svg;mus"});
    f.p.write(QStringLiteral("LeseOrd2.txt"), listFile({"HUS;hoy.svg;hus"}));
    f.p.main->LeseOrd_Rekkefolge = 1;
    f.open();
    f.next();
    QCOMPARE(f.w->PageNr->text(), QStringLiteral("2"));

    f.w->EndreClick();
    // A level choice changes nothing while the panel is open. Title and LeseOrd_Nivaa still show
    // level 1.
    f.w->rgNivaa->item(1)->click(); // "alle": nothing yet
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Kvistum 11 - Lese ord 1"));
    QCOMPARE(f.p.main->LeseOrd_Nivaa, 0);
    // Closing the panel applies the level. Title, stored level and word list all switch to
    // LeseOrd2.txt, and the page count restarts at 1.
    f.w->LukkEndreClick();
    QVERIFY(f.w->isVisible());
    QVERIFY(!f.w->P_Endre->isVisible());
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Kvistum 11 - Lese ord 2"));
    QCOMPARE(f.p.main->LeseOrd_Nivaa, 1);
    QCOMPARE(shownWord(f.w), QStringLiteral("HUS"));
    QCOMPARE(f.w->PageNr->text(), QStringLiteral("1"));
    QVERIFY(!cursor::isBusy());
}

void TestLeseOrd::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome");
    // Keys and modifiers are stored as int columns and cast back in keys().
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "closed";
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << ctrl << "closed";
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << "closed";
    QTest::newRow("End") << int(Qt::Key_End) << 0 << "nothing";
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "help";
    // The keypad 3 counts as a next-word key, while the 3 on the main keys does nothing.
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "sounding out";
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << "next word";
    QTest::newRow("Num 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << "next word";
    QTest::newRow("3") << int(Qt::Key_3) << 0 << "nothing";
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << "beep";
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "nothing";
    // An outcome of the form "task N" names the exercise that should open. keys() reads N from
    // characters 5 and 6, and a trailing "level L" gives the LeseSetn_Nivaa it expects.
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << "task 10";
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << "task 11";
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << "task 13 level 0";
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << ctrl << "task 13 level 1";
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << "next task";
}

void TestLeseOrd::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);
    Fixture f({"SOL;bred.svg;sol", "MUS;bred.svg;mus"});
    // A value of 5, which neither Ctrl+F4 nor Ctrl+F5 stores, shows whether a key set the level to
    // 0 or 1 or left it alone.
    f.p.main->LeseSetn_Nivaa = 5;
    f.open();
    QTest::keyClick(f.w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Any outcome that opens another exercise or moves to the next task also closes this window.
    const bool closes = outcome == "closed" || outcome.startsWith("task") || outcome == "next task";
    QCOMPARE(f.w->isVisible(), !closes);
    QCOMPARE(f.p.sound.beeps, outcome == "beep" ? 1 : 0);
    QCOMPARE(f.w->Timer1->isActive(), outcome == "sounding out");
    QCOMPARE(f.w->T_UpdatePage->isActive(), outcome == "next word");
    HelpWindow *help = f.p.main->helpWindow(0);
    QCOMPARE(help->isVisible(), outcome == "help");
    if (outcome == "help")
        QCOMPARE(help->Side, 3);
    if (outcome.startsWith("task")) {
        // mid(5, 2) takes "10", "11" or "13" from the outcome text.
        QVERIFY(f.p.main->exercise(outcome.mid(5, 2).toInt())->isVisible());
        QCOMPARE(f.p.main->LeseSetn_Nivaa, outcome.endsWith("level 1") ? 1 : outcome.endsWith("level 0") ? 0 : 5);
    }
    // Moving to the next task starts T_NesteSide and sets the busy cursor.
    QCOMPARE(f.p.main->T_NesteSide->isActive(), outcome == "next task");
    QCOMPARE(cursor::isBusy(), outcome == "next task");
    // The cursor state persists outside the window, so it is reset here for later rows and tests.
    cursor::arrow();
}

void TestLeseOrd::emptyWindowWithoutWords_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("missing file") << false;
    QTest::newRow("empty file") << true;
}

void TestLeseOrd::emptyWindowWithoutWords()
{
    QFETCH(bool, fileExists);
    // A bare Program is used here, without the fixture's word list and sounds, so "missing file"
    // really has no LeseOrd1.txt.
    Program p;
    if (fileExists)
        p.write(QStringLiteral("LeseOrd1.txt"), QByteArray());
    auto *w = static_cast<TFLeseOrd *>(p.main->exercise(12));
    w->open();
    const QStringList expected
        = fileExists ? QStringList() : QStringList{"Kan ikke åpne filen: " + p.path(QStringLiteral("LeseOrd1.txt"))};
    QCOMPARE(p.messages.infos, expected);
    QCOMPARE(shownWord(w), QString());
    QVERIFY(w->Image1->isHidden());
    QCOMPARE(w->PageNr->text(), QString());

    // With no word, both Les and Neste just beep, giving two beeps, and neither starts a timer or
    // a sound.
    w->LesClick();
    w->NesteClick();
    QCOMPARE(p.sound.beeps, 2);
    QVERIFY(!w->Timer1->isActive());
    QVERIFY(!w->T_UpdatePage->isActive());
    QVERIFY(p.sound.played.isEmpty());
    QCOMPARE(p.messages.infos, expected); // said once, at the show
}

void TestLeseOrd::speechIsPacedByPreciseTimers()
{
    // The fixture's window is checked before open(), so the timer type is already set when the
    // window is built.
    Fixture f({"SOL;bred.svg;sol"});
    // A coarse timer may fire 5 % off: 100 ms either way on a letter's two seconds.
    for (const Timer *timer : {f.w->Timer1, f.w->SoundDelay, f.w->T_UpdatePage})
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
}

// QTEST_MAIN supplies main() and runs every test slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLeseOrd)
#include "tst_leseord.moc"
