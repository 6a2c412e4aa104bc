/*
 * Shows one number at a time, as large digits in P3 and as yellow dots in a picture over P2.
 * showNumber is the only place Tallet changes: it sets the caption and redraws the dots. The step
 * buttons, Page Up and the digit keys all go through it, and stepping wraps between 0 and Largest.
 * The window also acts as a SheetSource, printing each number's sheet through numbersheet::paint.
 */
#include "numbers/TFTallene.h"

#include "shell/CaptionPanel.h"
#include "numbers/Beads.h"
#include "numbers/NumberSheet.h"
#include "platform/Rounding.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor kNavy(0, 0, 128);

} // namespace

TFTallene::TFTallene(TFMain &main) : ExerciseWindow(main, 30)
{
    setBackground(this, kNavy);
    P1->setColour(Qt::yellow);
    P1->setFrameShadow(QFrame::Sunken);

    // The window has no settings.
    delete Endre;
    // Set to null after the delete so the member no longer points at the freed button.
    Endre = nullptr;

    P3 = new CaptionPanel(P1, Qt::blue);
    P3->setFrameShadow(QFrame::Sunken);
    P3->setTextColour(Qt::yellow);
    connect(P3, &Panel::clicked, this, [this] { P3Click(); });

    P2 = new Panel(P1, Qt::blue);
    P2->setFrameShadow(QFrame::Sunken);
    Bullets = new QLabel(P2);

    addReadButtons(true, true, true, QString());
    // Backwd and Forewd are other names for the Forrige and Neste buttons, whose clicks the header
    // routes to BackwdClick and ForewdClick.
    Backwd = Forrige;
    Forewd = Neste;
    Backwd->setText(QString());

    addPrintFrame(*this);
    Skriv->setToolTip(QStringLiteral("Skriv ut på standard skriver"));
    Utskrift1->PrinterSelect->setText(QStringLiteral("..."));
}

void TFTallene::FormShow()
{
    ExerciseWindow::FormShow();
    // layOut must come first, because UpdateBullets sizes the dot picture from P2 as it is now.
    // Each showing starts again at 1.
    layOut();
    showNumber(1);
    cursor::arrow();
    Les->setFocus();
}

void TFTallene::layOut()
{
    using kv::round;
    const double s = this->s();
    const int h = round(0.82 * screen().height());
    placeP1(round(0.82 * h), h);
    const int w = P1->width();

    const int p3Height = round(145 * s), p3Width = round(185 * s);
    P3->setGeometry((w - p3Width) / 2, round(0.1 * h), p3Width, p3Height);
    P3->setFont(arialFont(round(90 * s), true));

    const int p2Width = round(0.8 * w);
    P2->setGeometry((w - p2Width) / 2, round(0.55 * h), p2Width, round(145 * s));
    layOutButtonRow();
}

void TFTallene::showNumber(int n)
{
    Tallet = n;
    P3->setCaption(QString::number(Tallet));
    UpdateBullets(Tallet);
}

void TFTallene::UpdateBullets(int N)
{
    // A new picture each time, the size of P2 as it is now.
    QImage picture = beads::deviceImage(P2->size(), devicePixelRatioF(), QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(Qt::yellow);
    // The dot radius is half of 36 · s rounded, which gives 18 at scale 1.
    beads::draw(p, P2->rect(), N, kv::round(36 * s()) / 2, 3);
    p.end();
    Bullets->setGeometry(P2->rect());
    Bullets->setPixmap(QPixmap::fromImage(picture));
}

void TFTallene::ForewdClick()
{
    if (!refusedWhilePrinting())
        showNumber(Tallet + 1 > Largest ? 0 : Tallet + 1);
}

void TFTallene::BackwdClick()
{
    if (!refusedWhilePrinting())
        showNumber(Tallet - 1 < 0 ? Largest : Tallet - 1);
}

void TFTallene::LesClick()
{
    main.Play(main.paths().numberSound(Tallet));
    Forewd->setFocus();
}

void TFTallene::P3Click() { main.Play(main.paths().numberSound(Tallet)); }

void TFTallene::FormKeyPress(QChar key)
{
    if (key == QLatin1Char('\b')) {
        showKeyNotUsed();
    } else if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) {
        if (refusedWhilePrinting())
            return;
        // A digit key goes straight to 0 … 9; the numbers 10 to 15 can only be reached by
        // stepping.
        showNumber(key.digitValue());
        Les->setFocus();
    } else {
        beep();
    }
}

bool TFTallene::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+F1 … F3 open tasks 0 … 2. Every Ctrl combination is consumed here, even those not
        // handled.
        if (key >= Qt::Key_F1 && key <= Qt::Key_F3)
            goToTask(key - Qt::Key_F1);
        else if (key == Qt::Key_F4)
            goToTask(2); // both lead to the first arithmetic window
        else if (key >= Qt::Key_F6 && key <= Qt::Key_F12)
            showKeyNotUsed();
        return true;
    }
    if (key == Qt::Key_PageUp) {
        BackwdClick();
        return true;
    }
    // The keypad's digits, 3 and 9 too, type their number here.
    const bool keypadDigit = (event->modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9;
    if (!keypadDigit && commonKeys(event))
        return true;
    // Enter away from a button is no digit, and beeps.
    return typeAnswer(event, [this](QChar c) { FormKeyPress(c); });
}

QString TFTallene::sheetName(int sheet) const { return QStringLiteral("Tallet %1").arg(sheet); }

// The sheet index is the number drawn, so sheet 7 is the sheet of the number 7.
void TFTallene::paintSheet(QPainter &painter, QSize page, int sheet) { numbersheet::paint(painter, page, sheet); }
