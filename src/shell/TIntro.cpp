/*
 * Splash window: a yellow panel with the title, a picture and two lines of credits on a black
 * background. The constructor only builds the children. Their sizes and positions are set in
 * FormShow on each show the program itself makes, scaled from the screen height. FormShow also
 * starts a 3000 ms single-shot timer, whose timeout is passed on as Timer1Timer. putAway hides the
 * window and releases its native window.
 */
#include "shell/TIntro.h"

#include "shell/Cursor.h"
#include "shell/Glyphs.h"
#include "shell/Widgets.h"
#include "platform/Rounding.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>

TIntro::TIntro(QSize screen) : QWidget(nullptr), m_screen(screen)
{
    setWindowTitle(QStringLiteral("Kvistum 2011"));
    setBackground(this, Qt::black);

    P1 = new Panel(this, Qt::yellow);
    P1->setFrameShadow(QFrame::Sunken);

    Image1 = new QLabel(P1);
    Image1->setPixmap(twigPicture(QSize(220, 160)));
    Image1->adjustSize();

    Label1 = new QLabel(QStringLiteral("Kvistum-11"), P1);
    setLabelColours(Label1, Qt::blue);

    cxMemo1 = new QPlainTextEdit(P1);
    cxMemo1->setReadOnly(true);
    cxMemo1->setFocusPolicy(Qt::NoFocus);
    cxMemo1->setFrameShape(QFrame::NoFrame);
    cxMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    cxMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxMemo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: yellow; color: blue; }"));
    cxMemo1->setPlainText(QStringLiteral("Lese, skrive, regne og klokka for nybegynnere\n"
                                         "Bilder: Twemoji (CC BY 4.0) - Stemmer: eSpeak NG"));

    Timer1 = new Timer(3000, this);
    Timer1->setSingleShot(true);
    // Fires once per start. Turning the timer off here keeps its enabled state false before the
    // signal is handled.
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->setEnabled(false);
        emit Timer1Timer();
    });
}

void TIntro::open(bool screenGiven)
{
    showOverScreen(this, m_screen, screenGiven);
}

void TIntro::putAway()
{
    hide();
    // Hidden for good, it keeps nothing of its screen-sized drawing surface
    // (8 MB at 1920 × 1080).
    destroy();
}

void TIntro::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore. Only shows made by
    // the program lay the panel out and restart the timer.
    if (!event->spontaneous())
        FormShow();
}

void TIntro::FormShow()
{
    using kv::round;
    cursor::busy();
    const int W = m_screen.width(), H = m_screen.height();
    // Every size is scaled from a 600-line design. At H = 1080, s = 1.8.
    const double s = H / 600.0;

    // At H = 1080: h = round(918) = 918, and w = round(0.82 × 918) = round(752.76) = 753.
    const int h = round(0.85 * H), w = round(0.82 * h);
    // The panel is centred horizontally, and vertically in the screen less 50 pixels. At 1080 that
    // gives y = (1080 − 50 − 918) / 2 = 56.
    P1->setGeometry((W - w) / 2, (H - 50 - h) / 2, w, h);

    // The size is always even: 2 × round(21.6) = 44 points at s = 1.8.
    Label1->setFont(arialFont(2 * round(12 * s), true, true));
    Label1->adjustSize();
    // Centred across the panel, with 8 % of the free height above the label.
    Label1->move((w - Label1->width()) / 2, round(0.08 * (h - Label1->height())));

    const int below = Label1->y() + Label1->height();
    // The picture is centred, with a fifth of the height left below the title above it.
    Image1->move((w - Image1->width()) / 2, below + round(0.2 * (h - below - Image1->height())));

    cxMemo1->setFont(arialFont(round(10 * s), true, true));
    const int memoHeight = round(100 * s);
    // The credits fill the panel's width less 2 pixels on each side and sit 2 pixels above its
    // bottom edge. They are 180 pixels high at s = 1.8.
    cxMemo1->setGeometry(2, h - memoHeight - 2, w - 4, memoHeight);
    // Centre every line of the credits.
    QTextOption centred(Qt::AlignHCenter);
    cxMemo1->document()->setDefaultTextOption(centred);

    // setEnabled does not restart a timer that is already running.
    Timer1->setEnabled(true);
}
