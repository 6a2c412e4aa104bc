/*
 * Qt Test cases for the TFTallene window, opened as exercise 30 of a fresh Program in every test.
 * Each test sets the number on show with showSheet, then clicks buttons, sends keys or fires the
 * print timer, and checks Tallet, the caption of P3, played sounds and beeps, the message window
 * and the jobs recorded in p.printers.jobs. The printed sheet is checked by painting it into a
 * QImage through paintSheet and comparing pixels with numbersheet::layout. Printing all numbers is
 * driven by calling T_PrintAllTimer by hand, once per tick, so no test waits on a real timer.
 */
#include "Pdf.h"
#include "Program.h"

#include "shell/CaptionPanel.h"
#include "numbers/NumberSheet.h"
#include "numbers/TFTallene.h"
#include "shell/TMelding01.h"
#include "shell/TUtskrift.h"

#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

// Each slot ending in _data supplies the rows for the slot of the same name, which QTest runs once
// per row.
class TestTallene : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void stepping_data();
    void stepping();
    void dotsInRowsOfFive_data();
    void dotsInRowsOfFive();
    void typedKeys_data();
    void typedKeys();
    void keyMap_data();
    void keyMap();
    void enterPressesOnlyAFocusedButton();
    void numberSound_data();
    void numberSound();
    void sheet_data();
    void sheet();
    void printThisNumber();
    void printAllSixteen();
    void pagingIsRefusedWhileAllPrint();
    void closingStopsPrinting();
    void typingCopiesStaysInTheFrame();
    void sheetAsPdfKeepsItsText();
};

namespace {

// Exact colours, compared pixel by pixel: dots on the window are yellow on a blue ground, and dots
// on the sheet are blue.
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kYellow = qRgb(255, 255, 0);

// exercise(30) returns a base pointer, and the static_cast relies on exercise 30 being this
// window; open() is called before any test touches its widgets.
TFTallene *openWindow(Program &p)
{
    auto *w = static_cast<TFTallene *>(p.main->exercise(30));
    w->open();
    return w;
}

// The sheet of `number` on an A4 page of 60 dots to the inch.
QImage sheetImage(TFTallene *w, int number)
{
    // About A4 at 60 dpi: 8.27 in × 60 ≈ 496 and 11.69 in × 60 ≈ 701.4, taken as 702.
    QImage image(496, 702, QImage::Format_RGB32);
    // Format_RGB32 does not clear its pixels, and the sheet test expects white wherever nothing is
    // drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    w->paintSheet(painter, image.size(), number);
    return image;
}

// Loose thresholds, so that the smoothed edges of the red number still count as red.
bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

} // namespace

// On 1024 × 768 the scale is 1.28 and the exercise panel 517 × 630.
void TestTallene::layout()
{
    Program p;
    TFTallene *w = openWindow(p);
    QCOMPARE(w->windowTitle(), QString("Kvistum 11 - Tallene"));
    QCOMPARE(w->P1->geometry(), QRect(253, 44, 517, 630));
    QCOMPARE(w->P3->geometry(), QRect(140, 63, 237, 186));
    QCOMPARE(w->P3->font().pointSize(), 115);
    QCOMPARE(w->P2->geometry(), QRect(51, 346, 414, 186));
    QCOMPARE(w->Bullets->geometry(), QRect(0, 0, 414, 186));
    // Les sits centred: x = (517 − width) / 2, with its bottom 13 pixels above the panel's foot.
    QCOMPARE(w->Les->x(), (517 - w->Les->width()) / 2);
    QCOMPARE(w->Les->y(), 630 - w->Les->height() - 13);
    // The arrow buttons flank Les with gaps of 5 pixels and carry no text.
    QCOMPARE(w->Backwd->x() + w->Backwd->width(), w->Les->x() - 5);
    QCOMPARE(w->Forewd->x(), w->Les->x() + w->Les->width() + 5);
    QVERIFY(w->Backwd->text().isEmpty() && w->Forewd->text().isEmpty());
    // Endre is a null pointer on this window.
    QVERIFY(!w->Endre);
    // The buttons are stacked with gaps of 4: at y 4, then 8 + h, then 12 + 2h for a button height
    // h.
    QCOMPARE(w->Lukk->pos(), QPoint(4, 4));
    QCOMPARE(w->Skriv->pos(), QPoint(4, 8 + w->Lukk->height()));
    QCOMPARE(w->Hjelp->pos(), QPoint(4, 12 + 2 * w->Lukk->height()));
    QCOMPARE(w->Skriv->toolTip(), QString("Skriv ut på standard skriver"));
    QCOMPARE(w->Utskrift1->PrinterSelect->text(), QString("..."));
    QCOMPARE(w->Tallet, 1);
    QCOMPARE(w->P3->caption(), QString("1"));
    QCOMPARE(w->focusWidget(), w->Les);
}

void TestTallene::stepping_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to");
    QTest::newRow("forward") << 4 << true << 5;
    // The numbers wrap: 0 to 15 is sixteen values in a ring.
    QTest::newRow("forward from 15 to 0") << 15 << true << 0;
    QTest::newRow("back") << 4 << false << 3;
    QTest::newRow("back from 0 to 15") << 0 << false << 15;
}

void TestTallene::stepping()
{
    QFETCH(int, from);
    QFETCH(bool, forward);
    Program p;
    TFTallene *w = openWindow(p);
    w->showSheet(from);
    (forward ? w->Forewd : w->Backwd)->click();
    QTEST(w->Tallet, "to");
    QCOMPARE(w->P3->caption(), QString::number(w->Tallet));
    // A sound is played only through F2, Les or a click on the number, never through stepping.
    QVERIFY(p.sound.played.isEmpty()); // stepping is silent
}

void TestTallene::dotsInRowsOfFive_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("seven: a row and two") << 7;
    QTest::newRow("fifteen: three full rows") << 15;
}

// Dots of radius 23 on a grid of 82 × 62 cells, five to a row.
void TestTallene::dotsInRowsOfFive()
{
    QFETCH(int, count);
    Program p;
    TFTallene *w = openWindow(p);
    w->showSheet(count);
    const QImage image = w->Bullets->pixmap().toImage();
    QCOMPARE(image.size(), QSize(414, 186));
    for (int i = 1; i <= 15; ++i) {
        // Cells are 82 × 62, so the centre is at half a cell: for i = 7, column 1 and row 1 give
        // (123, 93). The probe 20 pixels to the right is inside the radius of 23, and the probe 26
        // pixels to the right is outside it.
        const int x = 41 + (i - 1) % 5 * 82, y = 31 + (i - 1) / 5 * 62;
        QCOMPARE(image.pixel(x, y), i <= count ? kYellow : kBlue);
        QCOMPARE(image.pixel(x + 20, y), i <= count ? kYellow : kBlue);
        QCOMPARE(image.pixel(x + 26, y), kBlue);
    }
}

void TestTallene::typedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("melding");
    // With the keypad modifier a digit key is still typed as that digit.
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("7") << int(Qt::Key_7) << 0 << "7" << 7 << 0 << false;
    QTest::newRow("0") << int(Qt::Key_0) << 0 << "0" << 0 << 0 << false;
    QTest::newRow("keypad 3 types 3") << int(Qt::Key_3) << keypad << "3" << 3 << 0 << false;
    QTest::newRow("keypad 9 types 9") << int(Qt::Key_9) << keypad << "9" << 9 << 0 << false;
    // A letter beeps and leaves 12, and backspace leaves 12 but brings up the message window.
    QTest::newRow("a beeps") << int(Qt::Key_A) << 0 << "a" << 12 << 1 << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 12 << 0 << true;
}

void TestTallene::typedKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    Program p;
    TFTallene *w = openWindow(p);
    w->showSheet(12);
    w->Forewd->setFocus();
    // The event goes to Forewd, so keys typed while a button has the focus must still reach the
    // window.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(w->Forewd, &press);
    QTEST(w->Tallet, "number");
    QCOMPARE(w->P3->caption(), QString::number(w->Tallet));
    QTEST(p.sound.beeps, "beeps");
    QTEST(p.melding->isVisible(), "melding");
    // The focus moves to Les only when a digit has changed the number.
    if (w->Tallet != 12)
        QCOMPARE(w->focusWidget(), w->Les);
}

void TestTallene::keyMap_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // A positive value is the exercise number that must be visible afterwards.
    QTest::addColumn<int>("opens"); // the window shown afterwards: 0 this one, -1 none
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("melding");
    QTest::addColumn<int>("beeps");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << 0 << 6 << false << 0;
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << 0 << 0 << 4 << false << 0;
    // Esc hides this window and opens no other.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << -1 << 5 << false << 0;
    // Ctrl+F1 asks for the exercise already open, which gives one beep and nothing else.
    QTest::newRow("Ctrl+F1: this task") << int(Qt::Key_F1) << ctrl << 0 << 5 << false << 1;
    QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << 31 << 5 << false << 0;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << 32 << 5 << false << 0;
    QTest::newRow("Ctrl+F4 opens Regne 1") << int(Qt::Key_F4) << ctrl << 32 << 5 << false << 0;
    // Ctrl+F6 and Ctrl+F12 keep the window and the number and show the message window.
    QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << ctrl << 0 << 5 << true << 0;
    QTest::newRow("Ctrl+F12") << int(Qt::Key_F12) << ctrl << 0 << 5 << true << 0;
    // Ctrl with a digit is swallowed and does not change the number.
    QTest::newRow("Ctrl+7 consumed") << int(Qt::Key_7) << ctrl << 0 << 5 << false << 0;
}

void TestTallene::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, opens);
    Program p;
    TFTallene *w = openWindow(p);
    w->showSheet(5);
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->isVisible(), opens == 0);
    if (opens > 0)
        QVERIFY(p.main->exercise(opens)->isVisible());
    QTEST(w->Tallet, "number");
    QTEST(p.melding->isVisible(), "melding");
    QTEST(p.sound.beeps, "beeps");
}

// Enter presses the focused button; away from a button it is no digit.
void TestTallene::enterPressesOnlyAFocusedButton()
{
    Program p;
    TFTallene *w = openWindow(p);
    w->showSheet(5);
    w->Neste->setFocus();
    // Enter on Neste steps 5 to 6 without a beep; with the focus on the window itself Enter beeps
    // and leaves 6.
    QTest::keyClick(w->Neste, Qt::Key_Return);
    QCOMPARE(w->Tallet, 6);
    QCOMPARE(p.sound.beeps, 0);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(w->Tallet, 6);
    QCOMPARE(p.sound.beeps, 1);
}

void TestTallene::numberSound_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::newRow("12") << 12 << "Tall-12.wav";
    QTest::newRow("0") << 0 << "Tall-00.wav";
}

// F2 and Les speak the number and leave the focus on Forewd; a click on the
// number speaks it and leaves the focus where it was.
void TestTallene::numberSound()
{
    QFETCH(int, number);
    QFETCH(QString, file);
    Program p;
    TFTallene *w = openWindow(p);
    w->showSheet(number);
    // The sound file is written first, so that playing it finds a file.
    p.write("LydFiler/" + file, "RIFF");
    QTest::keyClick(w, Qt::Key_F2);
    // names() lists the files played, in order.
    QCOMPARE(p.sound.names(), QStringList({file}));
    QCOMPARE(w->focusWidget(), w->Forewd);
    w->Les->setFocus();
    QTest::mouseClick(w->P3, Qt::LeftButton);
    QCOMPARE(p.sound.names(), QStringList({file, file}));
    QCOMPARE(w->focusWidget(), w->Les);
}

void TestTallene::sheet_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("15") << 15;
}

// A frame round the page, the number in red above, and the dots in rows of
// five in a blue box 100 × 60 mm below it.
void TestTallene::sheet()
{
    QFETCH(int, number);
    Program p;
    TFTallene *w = openWindow(p);
    const QImage image = sheetImage(w, number);
    // The layout follows only from the page size; for 496 × 702 these numbers are fixed.
    const numbersheet::Layout l = numbersheet::layout(image.size());
    QCOMPARE(l.border, QRect(QPoint(10, 14), QPoint(486, 688)));
    QCOMPARE(l.dotBox, QRect(130, 478, 236, 140));
    QCOMPARE(l.dotRadius, 17);
    // Below 160 grey tolerates the smoothing of a thin line.
    QVERIFY(qGray(image.pixel(10, 351)) < 160); // the frame, on the left
    QVERIFY(qGray(image.pixel(248, 688)) < 160); // and at the bottom
    int red = 0, redTop = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (reddish(image.pixel(x, y))) {
                ++red;
                redTop = std::min(redTop, y);
            }
    QVERIFY(red > 2000);                        // the number, large
    // The top of the number lies below the frame's top (14) and above half the box's top, 478 / 2
    // = 239.
    QVERIFY(redTop > 14 && redTop < l.dotBox.top() / 2);
    // The box's blue edge: a pen of one pixel here, so smoothed over two.
    const QRgb edge = image.pixel(l.dotBox.left(), 548);
    QVERIFY2(qBlue(edge) == 255 && qRed(edge) < 160 && qGreen(edge) < 160, qPrintable(QString::number(edge, 16)));
    // cw = 47 and rh = 46. For i = 7 the centre is (130 + 23 + 47, 478 + 23 + 46) = (200, 547).
    const int cw = 236 / 5, rh = 140 / 3;
    for (int i = 1; i <= 15; ++i) {
        const QPoint centre(130 + cw / 2 + (i - 1) % 5 * cw, 478 + rh / 2 + (i - 1) / 5 * rh);
        QCOMPARE(image.pixel(centre), i <= number ? kBlue : qRgb(255, 255, 255));
    }
}

void TestTallene::printThisNumber()
{
    Program p;
    TFTallene *w = openWindow(p);
    w->showSheet(7);
    w->Skriv->click();
    QVERIFY(w->Utskrift1->isVisible());
    // Index 0 of RG1 prints only the number on show, and it is the default.
    QCOMPARE(w->Utskrift1->RG1->itemIndex(), 0);
    w->Utskrift1->AntallKopier->setValue(2);
    w->Utskrift1->OK->click();
    QCOMPARE(p.printers.jobs.size(), 1);
    QCOMPARE(p.printers.jobs.first().copies, 2);
    QCOMPARE(p.printers.jobs.first().orientation, QPageLayout::Portrait);
    QVERIFY(w->Utskrift1->isHidden());
    QCOMPARE(w->Tallet, 7);
}

// Sixteen jobs, 0 to 15, one every tick; the window shows each number as
// it prints and 0 at the end.
void TestTallene::printAllSixteen()
{
    Program p;
    TFTallene *w = openWindow(p);
    w->showSheet(9);
    w->Skriv->click();
    // Index 1 of RG1 prints every number from 0 to 15.
    w->Utskrift1->RG1->setItemIndex(1);
    w->Utskrift1->OK->click();
    // OK starts from 0 at once and moves the dialog to (5, 5).
    QCOMPARE(w->Tallet, 0);
    QCOMPARE(w->Utskrift1->pos(), QPoint(5, 5));
    for (int tick = 0; tick < 16; ++tick) {
        // Each tick prints the current number and then advances, so before tick n the number is n.
        QCOMPARE(w->Tallet, tick);
        w->Utskrift1->T_PrintAllTimer();
    }
    QCOMPARE(p.printers.jobs.size(), 16);
    // After the sixteenth tick the timer stops, the dialog hides and the number wraps back to 0.
    QVERIFY(!w->Utskrift1->T_PrintAll->isActive());
    QVERIFY(w->Utskrift1->isHidden());
    QCOMPARE(w->Tallet, 0);
    QCOMPARE(w->P3->caption(), QString("0"));
}

void TestTallene::pagingIsRefusedWhileAllPrint()
{
    Program p;
    TFTallene *w = openWindow(p);
    w->Skriv->click();
    w->Utskrift1->RG1->setItemIndex(1);
    w->Utskrift1->OK->click();
    w->Utskrift1->T_PrintAllTimer();
    // The first tick printed 0 and advanced to 1.
    QCOMPARE(w->Tallet, 1);
    w->Forewd->click();
    w->Backwd->click();
    QTest::keyClick(w, Qt::Key_PageDown);
    QTest::keyClicks(w, "7");
    w->Skriv->click();
    // Each of the five attempts is refused with a beep: Forewd, Backwd, PgDn, the digit 7 and
    // Skriv.
    QCOMPARE(p.sound.beeps, 5);
    QCOMPARE(w->Tallet, 1);
    // The refused attempts leave the run intact, and the next tick prints and advances as before.
    w->Utskrift1->T_PrintAllTimer();
    QCOMPARE(w->Tallet, 2);
    QCOMPARE(p.printers.jobs.size(), 2);
}

void TestTallene::closingStopsPrinting()
{
    Program p;
    TFTallene *w = openWindow(p);
    w->Skriv->click();
    w->Utskrift1->RG1->setItemIndex(1);
    w->Utskrift1->OK->click();
    w->Utskrift1->T_PrintAllTimer();
    // Ctrl+F4 takes this window away (keyMap shows it opens exercise 32), and that must end the
    // run after the one job already printed.
    QTest::keyClick(w, Qt::Key_F4, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->Utskrift1->T_PrintAll->isActive());
    QVERIFY(w->Utskrift1->isHidden());
    QCOMPARE(p.printers.jobs.size(), 1);
}

// "3" typed as copies is the copies, never the number 3.
void TestTallene::typingCopiesStaysInTheFrame()
{
    Program p;
    TFTallene *w = openWindow(p);
    w->Skriv->click();
    QSpinBox *copies = w->Utskrift1->AntallKopier;
    copies->setFocus();
    copies->selectAll();
    // With the value selected, the typed 3 replaces it in the spin box and never reaches the
    // window.
    QTest::keyClicks(copies, "3");
    QCOMPARE(copies->value(), 3);
    QCOMPARE(w->Tallet, 1);
    QCOMPARE(p.sound.beeps, 0);
}

// With no printer the sheet is a PDF whose text a reader finds.
void TestTallene::sheetAsPdfKeepsItsText()
{
    // The test fails rather than skips, so a missing tool cannot pass unnoticed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QFAIL("pdftotext (poppler-utils) is needed: scripts/test.sh installs it");
    Program p;
    TFTallene *w = openWindow(p);
    // Selecting the PDF printer makes printing write a file into the documents folder.
    p.main->printer().select(Printer::pdfName);
    w->showSheet(13);
    w->Skriv->click();
    w->Utskrift1->OK->click();
    const QString file = p.documents.filePath("Kvistum/Tallet 13.pdf");
    QVERIFY(QFile::exists(file));
    // simplified() folds whitespace, so the only text on the page is the number itself.
    QCOMPARE(pdf::text(pdf::file(file)).simplified(), QString("13"));
}

QTEST_MAIN(TestTallene)
#include "tst_tallene.moc"
