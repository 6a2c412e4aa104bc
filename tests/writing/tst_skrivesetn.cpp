/*
 * Tests the write-sentences window (exercise 22) by calling its click, key and timer handlers
 * directly rather than waiting on real time. Each test builds a Fixture that writes a sentence
 * list, one sound per word code and a picture into a Program, then opens the window. Fixture::next
 * walks the chain Neste, T_UpdatePage, the T_Lese ticks and then Timer1, after which the sentence
 * is hidden and typing can start. The free functions row and lit read the letter row back as text
 * and as a lime range. Sentence lines have three fields, text;picture;word codes, and each word
 * code names OrdListe/ord<code>.wav.
 */
#include "ContentFiles.h"
#include "Program.h"
#include "VirtualTime.h"

#include "platform/Rounding.h"
#include "shell/AnswerSign.h"
#include "shell/Cursor.h"
#include "shell/HelpWindows.h"
#include "shell/PictureBox.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"
#include "writing/LetterRow.h"
#include "writing/TFSkriveSetn.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using writing::PlaceState;

namespace {

using testfiles::listFile;

// Per puts capitals inside the sentence, not only at its start. Its third field is used as it
// stands, to name sound files.
const QString Sola = QStringLiteral("Sola er gul.;sol.svg;sola er gul");
const QString Per = QStringLiteral("Mor og Per går.;sol.svg;mor og per gaar");

// A program whose write-sentences window reads SkriveSetn.txt = `sentences`.
struct Fixture {
    // Every file and setting is in place before the window is fetched, and the window is opened
    // only later by open(). The default screen size matches the rows of layoutOn1024x768_data.
    explicit Fixture(const QStringList &sentences, QSize screen = QSize(1024, 768)) : p(screen)
    {
        p.write(QStringLiteral("SkriveSetn.txt"), listFile(sentences));
        writeSounds(sentences);
        p.main->StoreBokstaver = 0; // the sentences as written, unless a test says "store"
        p.write(QStringLiteral("Figurer/sol.svg"),
                "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 36 18'><rect width='36' height='18'/></svg>");
        // fileOrderWrapsWithoutBeep relies on this value to get the lines in file order, a, b, c
        // and then a again.
        p.main->SkriveSetn_Rekkefolge = 1;
        // The static_cast assumes that exercise 22 is a TFSkriveSetn.
        w = static_cast<TFSkriveSetn *>(p.main->exercise(22));
    }

    // Clearing sound and messages after opening means tests count only the beeps, sounds and infos
    // that follow. emptyOrMissingFile avoids Fixture for exactly this reason.
    void open()
    {
        w->open();
        p.sound.clear();
        p.messages.clear();
    }

    // Neste, then every timer until the sentence is hidden and ready to write.
    void next()
    {
        // A failing QVERIFY returns only from next. The failure is already recorded, but the
        // calling test carries on.
        w->NesteClick();
        QVERIFY(w->T_UpdatePage->isActive());
        w->T_UpdatePageTimer();
        // T_Lese is fired tick by tick until it stops itself. Timer1 must then be pending, and it
        // must stop once it has hidden the letters.
        while (w->T_Lese->isActive())
            w->T_LeseTimer();
        QVERIFY(w->Timer1->isActive());
        w->Timer1Timer();
        QVERIFY(!w->Timer1->isActive());
    }

    void type(const QString &text)
    {
        // Each character, including blanks and '\b', goes through FormKeyPress as a single key
        // press.
        for (QChar c : text)
            w->FormKeyPress(c);
    }

    // Every word sound the lines name, so that none is reported missing.
    void writeSounds(const QStringList &lines)
    {
        // The third ';' field is split on blanks. For Sola this writes ordsola.wav, order.wav and
        // ordgul.wav, the sounds that shownReadThenHidden expects to hear.
        for (const QString &line : lines)
            for (const QString &code : line.section(u';', 2, 2).split(u' ', Qt::SkipEmptyParts))
                p.write(QStringLiteral("OrdListe/ord%1.wav").arg(code), "RIFF");
    }

    Program p;
    TFSkriveSetn *w;
};

// The row as it shows: every shown place's text.
QString row(const TFSkriveSetn *w)
{
    // Hidden places are skipped. A shown place with no text, such as a blank between words, prints
    // as "_", so "Sola er gul." reads "Sola_er_gul.".
    QString text;
    for (int k = 0; k < w->P2->capacity(); ++k)
        if (!w->P2->place(k)->isHidden())
            text += w->P2->place(k)->text().isEmpty() ? QStringLiteral("_") : w->P2->place(k)->text();
    return text;
}

// The places lit lime, as "first-last", or "" when none.
QString lit(const TFSkriveSetn *w)
{
    // Only pure green counts as lit, and only the first and last lit places are kept, so a gap
    // inside the range goes unseen. The word "er" of Sola gives "5-6".
    int first = -1, last = -1;
    for (int k = 0; k < w->P2->capacity(); ++k)
        if (!w->P2->place(k)->isHidden() && w->P2->place(k)->palette().color(QPalette::Window) == QColor(0, 255, 0)) {
            if (first < 0)
                first = k;
            last = k;
        }
    return first < 0 ? QString() : QStringLiteral("%1-%2").arg(first).arg(last);
}

} // namespace

// Each private slot is one QtTest case, and each _data slot feeds rows to the slot with the same
// name without the suffix.
class TestSkriveSetn : public QObject {
    Q_OBJECT

private slots:
    void layoutOn1024x768_data();
    void layoutOn1024x768();
    void shownReadThenHidden();
    void writingTheSentence_data();
    void writingTheSentence();
    void correctingAWrongLetter();
    void backspaceAndClick();
    void keysWhileShownBeep();
    void fullRowAndTooLong();
    void onlyTooLongLinesLeaveTheWindowEmpty();
    void caseSwitchReadsAndHidesTheSameSentence();
    void nesteCloseAndLevelStopTheTimers();
    void fileOrderWrapsWithoutBeep();
    void emptyOrMissingFile_data();
    void emptyOrMissingFile();
    void keys_data();
    void keys();
};

void TestSkriveSetn::layoutOn1024x768_data()
{
    // Level 0 uses a square 630-wide P1 centred at (1024-630)/2 = 197, while level 1 is 768 wide
    // at (1024-768)/2 = 128.
    QTest::addColumn<int>("level");
    QTest::addColumn<QRect>("p1");
    QTest::addColumn<int>("font");
    QTest::newRow("enkle") << 0 << QRect(197, 44, 630, 630) << 15;
    QTest::newRow("alle") << 1 << QRect(128, 44, 768, 630) << 13;
}

void TestSkriveSetn::layoutOn1024x768()
{
    QFETCH(int, level);
    QFETCH(QRect, p1);
    QFETCH(int, font);
    Fixture f({Sola});
    // Level 1 reads Setninger2.txt, so it also needs a sentence before it can open with one.
    f.p.write(QStringLiteral("Setninger2.txt"), listFile({Sola}));
    f.p.main->SkriveSetn_Nivaa = level;
    f.open();
    TFSkriveSetn *w = f.w;
    QCOMPARE(w->windowTitle(), QStringLiteral("Kvistum 11 - Skrive setninger %1").arg(level + 1));
    QCOMPARE(w->P1->geometry(), p1);
    // Shape1 is centred horizontally in P1. For level 0 this gives (630-269)/2 = 180 with integer
    // division.
    QCOMPARE(w->Shape1->geometry(), QRect((p1.width() - 269) / 2, 60, 269, 269));
    // P2 is 98% of P1's width and centred. For level 0, 617.4 gives 617, at x (630-617)/2 = 6.
    QCOMPARE(w->P2->geometry(), QRect((p1.width() - kv::round(0.98 * p1.width())) / 2, 391,
                                      kv::round(0.98 * p1.width()), 50));
    const QLabel *place = w->P2->place(0);
    QCOMPARE(place->font().pointSize(), font);
    QCOMPARE(place->y(), (50 - place->height()) / 2);
    // P2 ends at 391 + 50 = 441, and JA sits 32 pixels below that.
    QCOMPARE(w->JA->y(), 441 + 32);
    QCOMPARE(w->JA->geometry().center().x(), w->NEI->geometry().center().x());
    QCOMPARE(w->Neste->text(), QStringLiteral("Start"));
    QVERIFY(!w->Les->isEnabled());
    QCOMPARE(w->focusWidget(), w->Neste);
    QVERIFY(row(w).isEmpty()); // nothing before Start

    f.next();
    QCOMPARE(w->Image1->size(), QSize(205, 102)); // the longer side 160 × 1.28, 102.5 to even
    const QPoint offset = w->Image1->geometry().center() - w->Shape1->geometry().center();
    QVERIFY(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1); // centred, to the pixel
    // The places sit side by side, the row centred.
    const QLabel *last = w->P2->place(11);
    QCOMPARE(w->P2->place(1)->x(), place->x() + place->width());
    QVERIFY(qAbs(place->x() - (w->P2->width() - last->x() - last->width())) <= 1);
}

void TestSkriveSetn::shownReadThenHidden()
{
    Fixture f({Sola});
    f.open();
    VirtualTime time(f.p.sound);
    TFSkriveSetn *w = f.w;
    // Each timer is bound to its handler so that VirtualTime can fire it. The loop then logs, at
    // time.now, every change of row, every change of lit range and each newly played sound.
    time.add(w->T_UpdatePage, [w] { w->T_UpdatePageTimer(); });
    time.add(w->T_Lese, [w] { w->T_LeseTimer(); });
    time.add(w->Timer1, [w] { w->Timer1Timer(); });
    time.act([&] { w->NesteClick(); });
    QCOMPARE(w->Neste->text(), QStringLiteral("Neste"));
    QVERIFY(w->Les->isEnabled());

    QStringList log;
    QString lastRow, lastLit;
    qsizetype heard = 0;
    while (time.step()) {
        if (row(w) != lastRow)
            log << QStringLiteral("%1 %2").arg(time.now).arg(lastRow = row(w));
        if (lit(w) != lastLit)
            log << QStringLiteral("%1 lit %2").arg(time.now).arg(lastLit = lit(w));
        for (; heard < f.p.sound.played.size(); ++heard)
            log << QStringLiteral("%1 %2").arg(f.p.sound.played.at(heard).at)
                       .arg(QFileInfo(f.p.sound.played.at(heard).path).fileName());
    }
    // Each word lit as its sound starts, 1500 ms apart; the letters hidden at
    // the first half-second tick after the reading.
    QCOMPARE(log, (QStringList{"100 Sola_er_gul.", "200 lit 0-3", "200 ordsola.wav", "1700 lit 5-6",
                               "1700 order.wav", "3200 lit 8-11", "3200 ordgul.wav", "4700 lit ",
                               "5100 ????_??_????"}));
    // Once the letters are hidden, place 0 is current, marked blue, and the busy cursor has ended.
    QCOMPARE(w->places().current(), 0);
    QCOMPARE(w->P2->place(0)->palette().color(QPalette::Window), QColor(Qt::blue));
    QVERIFY(!cursor::isBusy());
}

void TestSkriveSetn::writingTheSentence_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("capitals");
    QTest::addColumn<QString>("typed");
    // right means JA is shown and checkMode() is true. NEI must stay hidden and no beep may sound
    // in any row.
    QTest::addColumn<QString>("shown"); // the row afterwards
    QTest::addColumn<bool>("right");
    QTest::newRow("små: the first letter a capital") << Sola << 0 << "sola er gul." << "Sola_er_gul." << true;
    QTest::newRow("store: every letter a capital") << Sola << 1 << "sola er gul." << "SOLA_ER_GUL." << true;
    QTest::newRow("blanks need not be typed") << Sola << 0 << "solaergul." << "Sola_er_gul." << true;
    QTest::newRow("a name in små can be written right") << Per << 0 << "mor og per går." << "Mor_og_Per_går." << true;
    // The two blanks of "Ja  nei" stay two shown places, yet typing none of them is still right.
    QTest::newRow("a run of blanks is one gap") << "Ja  nei;sol.svg;ja nei" << 0 << "janei" << "Ja__nei" << true;
    QTest::newRow("a question mark is a place to write")
        << "Hvem er du?;sol.svg;hvem er du" << 0 << "hvemerdu?" << "Hvem_er_du?" << true;
    // The row still ends in "?" even though it was never typed, and row cannot tell that apart
    // from a written one. Only right = false shows that the place is still to write.
    QTest::newRow("a question mark left out is still to write")
        << "Hvem er du?;sol.svg;hvem er du" << 0 << "hvemerdu" << "Hvem_er_du?" << false;
}

void TestSkriveSetn::writingTheSentence()
{
    QFETCH(QString, line);
    QFETCH(int, capitals);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    Fixture f({line});
    f.p.main->StoreBokstaver = capitals;
    f.open();
    f.next();
    f.type(typed);
    QCOMPARE(row(f.w), shown);
    QCOMPARE(f.w->JA->isVisible(), right);
    QVERIFY(!f.w->NEI->isVisible());
    QCOMPARE(f.w->checkMode(), right);
    QCOMPARE(f.p.sound.beeps, 0);
}

void TestSkriveSetn::correctingAWrongLetter()
{
    Fixture f({Sola});
    f.p.main->StoreBokstaver = 0;
    f.open();
    f.next();
    // After the whole line is typed, current is held at the wrong place 6, shown red on blue.
    f.type(QStringLiteral("sola ex gul."));
    QVERIFY(f.w->NEI->isVisible());
    QVERIFY(!f.w->JA->isVisible());
    QCOMPARE(f.w->places().current(), 6);
    const QLabel *wrong = f.w->P2->place(6);
    QCOMPARE(wrong->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(wrong->palette().color(QPalette::Window), QColor(Qt::blue));

    // A backspace on the wrong letter is refused with a beep.
    f.w->FormKeyPress(u'\b');
    QCOMPARE(f.p.sound.beeps, 1);
    f.w->FormKeyPress(u'y'); // still wrong: stays red and current
    QCOMPARE(f.w->places().current(), 6);
    QVERIFY(f.w->NEI->isVisible());
    f.w->FormKeyPress(u'r');
    QVERIFY(f.w->JA->isVisible());
    QVERIFY(!f.w->NEI->isVisible());
    // A sentence finished right leaves current at -1. This differs from the count value that
    // backspaceAndClick sees when current moves past the end.
    QCOMPARE(f.w->places().current(), -1);
    QCOMPARE(wrong->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

void TestSkriveSetn::backspaceAndClick()
{
    Fixture f({Sola});
    f.open();
    f.next();
    f.type(QStringLiteral("sola"));
    QCOMPARE(f.w->places().current(), 5); // over the blank
    f.w->FormKeyPress(u'\b');
    // The backspace steps back over the blank at place 4. The letter already written at place 3
    // stays in place, shown in white.
    QCOMPARE(f.w->places().current(), 3);
    QCOMPARE(f.w->P2->place(3)->text(), QStringLiteral("a"));
    QCOMPARE(f.w->P2->place(3)->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Four backspaces take current from 3 down to 0 and then past the start, which wraps it to
    // count. One more moves it to 11, the last place.
    for (int k = 0; k < 4; ++k)
        f.w->FormKeyPress(u'\b');
    QCOMPARE(f.w->places().current(), f.w->places().count()); // after the last place: none marked
    f.w->FormKeyPress(u'\b');
    QCOMPARE(f.w->places().current(), 11);

    QTest::mouseClick(f.w->P2->place(6), Qt::LeftButton);
    QCOMPARE(f.w->places().current(), 6);
    QCOMPARE(f.w->P2->place(6)->palette().color(QPalette::Window), QColor(Qt::blue));
    // The place that was current before the click goes back to white.
    QCOMPARE(f.w->P2->place(11)->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(f.p.sound.beeps, 0);
}

void TestSkriveSetn::keysWhileShownBeep()
{
    Fixture f({Sola, Per});
    f.open();
    f.w->NesteClick();
    // This is the first beep: a key pressed while the page update is still pending.
    f.w->FormKeyPress(u's'); // the next sentence is on its way
    f.w->T_UpdatePageTimer();
    f.w->NesteClick();       // shown and read
    f.w->FormKeyPress(u's');
    // The beeps come from the key before the page update, from Neste during the first reading, and
    // from the key while the sentence is shown. None of them writes anything.
    QCOMPARE(f.p.sound.beeps, 3);
    QCOMPARE(row(f.w), QStringLiteral("Sola_er_gul."));
    QCOMPARE(f.w->places().state(0), PlaceState::Unwritten);
}

void TestSkriveSetn::fullRowAndTooLong()
{
    const QString forty = QStringLiteral("Abcdefghij abcdefghij abcdefghij abcdefg"); // 40 characters
    const QString fortyOne = forty + u'h';
    // The 40-character line fits, the 41-character one is too long, and Sola follows so that the
    // skip can be seen.
    Fixture f({forty + ";sol.svg;a b c d", fortyOne + ";sol.svg;a b c d e", Sola});
    f.p.main->StoreBokstaver = 0;
    f.open();
    f.next();
    QCOMPARE(row(f.w).size(), 40);
    // The whole row stays inside its panel, however large the font.
    QVERIFY(f.w->P2->place(0)->x() >= 0);
    QVERIFY(f.w->P2->place(39)->geometry().right() < f.w->P2->width());
    // The letters are typed in lower case, yet the row keeps the capital A from the sentence.
    f.type(forty.toLower());
    QVERIFY(f.w->JA->isVisible());
    // Writing on after a full row has no 41st place to land on.
    f.type(QStringLiteral("xyz"));
    // A backspace after the row is finished right does not undo it, so JA stays.
    f.w->FormKeyPress(u'\b');
    QVERIFY(f.w->JA->isVisible());
    QCOMPARE(row(f.w).size(), 40);

    f.next(); // the 41-character line is passed over with its message
    QCOMPARE(f.p.messages.infos, QStringList{"Setningen er for lang: " + fortyOne});
    QCOMPARE(row(f.w), QStringLiteral("????_??_????"));
    // Sola follows directly, so the too-long line was passed over rather than shown.
    QCOMPARE(f.w->rettSvar(), QStringLiteral("Sola er gul."));
}

void TestSkriveSetn::onlyTooLongLinesLeaveTheWindowEmpty()
{
    // Both lines are too long, so one message counts them and nothing is shown.
    const QString long1 = QString(41, u'a') + ";sol.svg;a";
    Fixture f({long1, long1});
    f.open();
    f.w->NesteClick();
    f.w->T_UpdatePageTimer();
    QCOMPARE(f.p.messages.infos, QStringList{"2 setninger er for lange og blir hoppet over"});
    QVERIFY(!f.w->Timer1->isActive());
    QVERIFY(!f.w->T_Lese->isActive());
    QVERIFY(row(f.w).isEmpty());
    QVERIFY(!cursor::isBusy());
    f.type(QStringLiteral("ab\b"));
    f.w->LesClick();
    // The a, the b, the backspace and Les each beep, for four in all, and no sound is played.
    QCOMPARE(f.p.sound.beeps, 4);
    QVERIFY(f.p.sound.played.isEmpty());
}

void TestSkriveSetn::caseSwitchReadsAndHidesTheSameSentence()
{
    Fixture f({Sola, Per});
    f.p.main->StoreBokstaver = 0;
    // The test reads pageIndx instead of assuming a sentence, so it does not depend on which line
    // this order picks first.
    f.p.main->SkriveSetn_Rekkefolge = 0;
    f.open();
    f.next();
    const QString before = f.w->rettSvar();
    const int index = f.w->pageIndx();
    f.type(QStringLiteral("so"));
    // The "so" already typed is dropped, because the sentence is shown in full again and read
    // before it is hidden.
    f.w->EndreClick();
    f.w->RG1->item(0)->click(); // "store"
    QCOMPARE(f.p.main->StoreBokstaver, 1);
    QCOMPARE(f.w->rettSvar(), before.toUpper());
    QCOMPARE(f.w->pageIndx(), index);
    // Blanks show as "_" in the row but as " " in rettSvar, so each side has its own removed
    // before comparing.
    QCOMPARE(row(f.w).remove(u'_'), before.toUpper().remove(u' ')); // shown in full again
    QVERIFY(f.w->T_Lese->isActive());
    QVERIFY(f.w->Timer1->isActive()); // hidden again once read
    while (f.w->T_Lese->isActive())
        f.w->T_LeseTimer();
    f.w->Timer1Timer();
    QVERIFY(!row(f.w).contains(u'S'));
    QCOMPARE(f.w->places().current(), 0);
}

void TestSkriveSetn::nesteCloseAndLevelStopTheTimers()
{
    Fixture f({Sola, Per});
    f.p.write(QStringLiteral("Setninger2.txt"), listFile({Per}));
    f.open();
    f.next();
    f.w->LesClick();
    // A single T_Lese tick lights the first word, places 0 to 3.
    f.w->T_LeseTimer();
    QCOMPARE(lit(f.w), QStringLiteral("0-3"));
    f.w->NesteClick(); // reading again does not hold Neste back, and stops
    QVERIFY(!f.w->T_Lese->isActive());
    // Tag is back at 0 once Neste has stopped the reading.
    QCOMPARE(f.w->T_Lese->Tag, 0);
    f.w->T_UpdatePageTimer();
    QVERIFY(f.w->T_Lese->isActive());
    // After the page update the reading starts again, with no word lit yet.
    QCOMPARE(lit(f.w), QString());

    f.w->close(); // in the middle of showing the sentence
    QVERIFY(!f.w->T_Lese->isActive());
    QVERIFY(!f.w->Timer1->isActive());

    f.open();
    f.w->NesteClick();
    f.w->EndreClick();
    f.w->rbNivaa->item(1)->click();
    // The page update that Neste left pending is cancelled when the level changes.
    f.w->LukkEndreClick(); // the new level starts afresh
    QVERIFY(!f.w->T_UpdatePage->isActive());
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Kvistum 11 - Skrive setninger 2"));
    QCOMPARE(f.p.main->SkriveSetn_Nivaa, 1);
    QVERIFY(!cursor::isBusy());
    f.next();
    // Level 2 reads Setninger2.txt, which holds only Per.
    QCOMPARE(f.w->rettSvar(), QStringLiteral("Mor og Per går."));
}

void TestSkriveSetn::fileOrderWrapsWithoutBeep()
{
    // Four Neste presses go through the three one-letter lines in order and wrap back to the
    // first.
    Fixture f({"a;sol.svg;a", "b;sol.svg;b", "c;sol.svg;c"});
    f.p.main->StoreBokstaver = 0;
    f.open();
    QStringList shown;
    for (int press = 0; press < 4; ++press) {
        f.next();
        shown << f.w->rettSvar();
    }
    QCOMPARE(shown, (QStringList{"a", "b", "c", "a"}));
    QCOMPARE(f.p.sound.beeps, 0);
}

// A file that holds no sentence, or none: said once when the window opens,
// naming the file; Start and the keys then only beep.
void TestSkriveSetn::emptyOrMissingFile_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<QString>("told");
    // Each message ends with the full path from p.path. QByteArray() is null and writes no file,
    // while QByteArray("") is empty but not null and writes a zero-length file.
    QTest::newRow("missing") << QByteArray() << "Kan ikke åpne filen: ";
    QTest::newRow("empty") << QByteArray("") << "Ingen setninger å skrive i filen : ";
    // A file holding only blank lines counts as having no sentence.
    QTest::newRow("blank lines") << QByteArray("\r\n   \r\n\r\n") << "Ingen setninger å skrive i filen : ";
}

void TestSkriveSetn::emptyOrMissingFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    // The test builds its own Program instead of a Fixture, because Fixture::open would clear the
    // message it needs to check.
    Program p;
    if (!file.isNull())
        p.write(QStringLiteral("SkriveSetn.txt"), file);
    auto *w = static_cast<TFSkriveSetn *>(p.main->exercise(22));
    w->open();
    QCOMPARE(p.messages.infos, QStringList{told + p.path("SkriveSetn.txt")});
    w->NesteClick();
    w->FormKeyPress(u'a');
    QVERIFY(!w->T_UpdatePage->isActive());
    // Neste and the key each give one beep.
    QCOMPARE(p.sound.beeps, 2);
    QCOMPARE(p.messages.infos.size(), 1); // said once
}

void TestSkriveSetn::keys_data()
{
    // Keys and modifiers are stored as ints and cast back in keys(). A "task NN" row names the
    // exercise that should open, and mid(5, 2) turns "task 20" into 20.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "closed";
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << ctrl << "nothing";
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "help";
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "reading";
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << "next";
    // With KeypadModifier, the 3 key acts like PgDn.
    QTest::newRow("Num 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << "next";
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << "nothing";
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << "beep";
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << "task 20";
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << "task 23";
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << "nothing";
}

void TestSkriveSetn::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);
    Fixture f({Sola, Per});
    f.open();
    f.next();
    f.p.sound.clear();
    QTest::keyClick(f.w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Opening another exercise hides this window, as Esc does.
    const bool closes = outcome == "closed" || outcome.startsWith("task");
    QCOMPARE(f.w->isVisible(), !closes);
    // Every effect is checked against every row, so each key must cause exactly its own outcome
    // and none of the others.
    QCOMPARE(f.p.sound.beeps, outcome == "beep" ? 1 : 0);
    QCOMPARE(f.w->T_Lese->isActive(), outcome == "reading");
    QCOMPARE(f.w->T_UpdatePage->isActive(), outcome == "next");
    QCOMPARE(f.p.main->helpWindow(1)->isVisible(), outcome == "help");
    if (outcome == "help")
        QCOMPARE(f.p.main->helpWindow(1)->Side, 3);
    if (outcome.startsWith("task"))
        QVERIFY(f.p.main->exercise(outcome.mid(5, 2).toInt())->isVisible());
    if (outcome == "nothing")
        QCOMPARE(f.w->places().state(0), PlaceState::Unwritten); // Space wrote no blank into a letter
    // Resetting the cursor keeps a busy cursor left by this row from reaching the next one.
    cursor::arrow();
}

// The window class is declared with Q_OBJECT in this .cpp, so the generated moc file must be
// included after it.
QTEST_MAIN(TestSkriveSetn)
#include "tst_skrivesetn.moc"
