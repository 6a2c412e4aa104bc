#include "writing/WordListWindow.h"

#include "content/Letters.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "shell/Cursor.h"
#include "shell/TFMain.h"
#include "shell/Timer.h"
#include "shell/Widgets.h"
#include "writing/LetterRow.h"

#include <QKeyEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

QPixmap WordListWindow::pencilPicture(QSize size)
{
    const qreal ratio = qGuiApp->devicePixelRatio(); // sharp on a high-density screen
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 60.0, size.height() / 100.0);
    p.setPen(QPen(QColor(0, 0, 160), 2.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath line(QPointF(4, 92));
    line.cubicTo(12, 80, 18, 100, 26, 88);
    p.drawPath(line);
    p.rotate(25);
    p.translate(38, -12);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 200, 40));
    p.drawRect(QRectF(0, 10, 14, 62)); // the body
    p.setBrush(QColor(240, 130, 150));
    p.drawRoundedRect(QRectF(0, 0, 14, 10), 3, 3); // the eraser
    p.setBrush(QColor(235, 205, 160));
    p.drawPolygon(QPolygonF({QPointF(0, 72), QPointF(14, 72), QPointF(7, 90)})); // the wood
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(4.7, 84), QPointF(9.3, 84), QPointF(7, 90)})); // the lead
    return pixmap;
}

WordListWindow::WordListWindow(TFMain &main, int tag, QColor p1Colour, int delayMs) : ExerciseWindow(main, tag)
{
    setBackground(this, QColor(0, 128, 0));
    P1->setColour(p1Colour);

    Image1 = new QLabel(P1);

    P2 = new writing::LetterRow(m_places, MaxLetters, P1);
    connect(P2, &writing::LetterRow::clicked, this, &WordListWindow::Label1Click);

    addReadButtons(false, true, true, QStringLiteral("Start"));

    T_Delay = new Timer(delayMs, this);
    T_LeseOrd = new Timer(100, this);
    connect(T_LeseOrd, &QTimer::timeout, this, &WordListWindow::T_LeseOrdTimer);
}

void WordListWindow::FormClose()
{
    // A word on its way would be spoken into the main menu, and the hourglass
    // of Neste would stay over it.
    if (pending()) {
        T_Delay->setEnabled(false);
        T_LeseOrd->setEnabled(false);
        cursor::arrow();
    }
    ComboList = {}; // read again at the next opening (see readList)
    ExerciseWindow::FormClose();
}

writing::WordListLayout WordListWindow::layOutWordRow()
{
    using kv::round;
    const QFont font = arialFont(writing::wordListPlaceFont(screen()), true);
    const QFontMetrics metrics(font);
    const writing::WordListLayout l =
            writing::wordListLayout(screen(), QSize(metrics.horizontalAdvance(u'M'), metrics.height()));
    P1->setGeometry(l.P1);
    P2->setGeometry(l.P2);
    P2->setPlaceSize(l.place, font);

    // The common row sizes the buttons; these windows place them off centre.
    layOutButtonRow();
    const int w = l.P1.width(), h = l.P1.height();
    Les->move(w / 2 - Les->width() - round(0.005 * w), h - Les->height() - round(0.02 * h));
    Neste->move(Les->x() + Les->width() + round(0.01 * w), Les->y());
    return l;
}

int WordListWindow::openList(const QList<writing::WordListChoice> &choices, int chosen, const QString &noList)
{
    const writing::ListInUse use = writing::openWordList(choices, chosen, main.paths());
    ComboList = use.words;
    TextFileName = use.path;
    PageIndx = 0;
    if (use.index < 0) {
        // A list that is there but gives no word is not said to be missing.
        const QString headline
                = use.chosenRead ? QStringLiteral("Valgt ordliste har ingen ord som kan brukes !") : noList;
        main.messages().information(headline + u'\n' + use.problems.join(u'\n'));
        P1->setEnabled(false);
        EndreClick();
        return -1;
    }
    // Told once for the list opened: why the chosen list is not the one in
    // use, and the words it skips.
    QStringList told = use.problems;
    if (!told.isEmpty())
        told << QStringLiteral("Ordlisten \"%1\" brukes i stedet.").arg(choices.at(use.index).text);
    if (!use.skipped.isEmpty())
        told << use.skipped;
    if (!told.isEmpty())
        main.messages().information(told.join(u'\n'));
    P1->setEnabled(true);
    return use.index;
}

void WordListWindow::UpdatePage()
{
    PageIndx = main.random(int(ComboList.size()));
    const content::WordListEntry entry = ComboList.at(PageIndx);
    m_places.start(content::inCase(entry.word, upperCase()));
    LydFil = main.paths().wordSound(entry.soundCode);
    P2->refresh();
    T_LeseOrd->setEnabled(true);
}

bool WordListWindow::pending() const { return T_Delay->enabled() || T_LeseOrd->enabled(); }

void WordListWindow::openRow()
{
    m_places.setCurrent(m_places.first());
    P2->setAnswerShown(false);
    Neste->setEnabled(true);
    cursor::arrow();
    Neste->setFocus();
}

void WordListWindow::applyCase()
{
    m_places.setCase(upperCase());
    P2->refresh();
}

bool WordListWindow::upperCase() const { return main.StoreBokstaver == 1; }

void WordListWindow::T_LeseOrdTimer()
{
    T_LeseOrd->setEnabled(false);
    main.Play(LydFil);
}

void WordListWindow::LesClick()
{
    if (pending() || !Neste->isEnabled() || !Les->isEnabled() || m_places.count() == 0) {
        beep();
        return;
    }
    T_LeseOrd->setEnabled(true);
    Neste->setFocus();
}

void WordListWindow::Label1Click(int place)
{
    if (pending() || !m_places.isPlace(place))
        return;
    m_places.setCurrent(place);
    P2->refresh();
}

void WordListWindow::FormKeyPress(QChar key)
{
    if (pending()) {
        beep();
        return;
    }
    if (key == u'\b')
        moveBack();
    else
        typed(content::inCase(key, upperCase()));
    P2->refresh();
}

void WordListWindow::closeListSettings(int chosen, int &stored)
{
    if (!P1->isEnabled()) {
        main.messages().information(QStringLiteral("Du må velge en ordliste"));
        return;
    }
    P_Endre->hide();
    if (chosen != stored || !hasWords()) {
        stored = chosen;
        restart();
        return;
    }
    Neste->setFocus();
}

bool WordListWindow::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // While the settings panel is open its controls take the keys; the keys
    // that leave the window still work.
    if (P_Endre->isVisible() && !ctrl && key != Qt::Key_Escape && key != Qt::Key_F1)
        return false;
    if (ctrl)
        return commonKeys(event);
    switch (key) {
    case Qt::Key_Space:
        // Only a blank: the focused button is never pressed in the middle of
        // a word.
        FormKeyPress(u' ');
        return true;
    case Qt::Key_Backspace:
        FormKeyPress(u'\b');
        return true;
    default:
        break;
    }
    if (commonKeys(event))
        return true;
    // Only what prints is written: no control character ever lands in a place.
    return typeText(event, [this](QChar c) { FormKeyPress(c); }, true);
}
