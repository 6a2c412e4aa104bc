/*
 * placeLook turns one place of a LetterPlaces model, plus the row's answer-shown and lit flags,
 * into text and colours. LetterRow makes a fixed number of labels when it is built and keeps a
 * reference to the model, which must outlive the row. Each refresh() recolours, re-centres and
 * shows the labels the model needs and hides the rest. A click on a label is caught by the row's
 * own event filter and sent on as clicked(place).
 */
#include "writing/LetterRow.h"

#include "writing/SkriveOrdLayout.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace writing {

namespace {

const QColor Gray(128, 128, 128);
const QColor Lime(0, 255, 0);

} // namespace

PlaceLook placeLook(const LetterPlaces &places, int place, bool answerShown, bool lit)
{
    PlaceLook look;
    // A lit place never counts as current, so its lime background wins and its text colour follows
    // its state instead of turning white.
    const bool current = !lit && place == places.current();
    look.background = lit ? Lime : current ? QColor(Qt::blue) : QColor(Qt::white);
    // A gap gets only a background; its text stays empty.
    if (places.isGap(place)) {
        look.textColour = Qt::black;
        return look;
    }
    if (answerShown) {
        look.text = places.answer().at(place);
        look.textColour = current ? QColor(Qt::white) : QColor(Qt::black);
        return look;
    }
    const PlaceState state = places.state(place);
    look.text = places.isWritten(place) ? QString(places.letter(place)) : QStringLiteral("?");
    // Wrong is tested before current, so a wrong letter stays red on the cursor's blue background.
    if (state == PlaceState::Wrong)
        look.textColour = Qt::red;
    else if (current)
        look.textColour = Qt::white;
    else
        look.textColour = state == PlaceState::Unwritten ? Gray : QColor(Qt::blue);
    return look;
}

LetterRow::LetterRow(const LetterPlaces &places, int capacity, QWidget *parent)
    : Panel(parent, Qt::white), m_places(places)
{
    // Labels stay hidden until refresh() shows the first count() of them.
    for (int k = 0; k < capacity; ++k) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->installEventFilter(this);
        label->hide();
        m_labels.append(label);
    }
}

void LetterRow::setPlaceSize(QSize size, const QFont &font)
{
    m_placeWidth = size.width();
    for (QLabel *label : m_labels) {
        // Only the vertical position is fixed here; refresh() sets each label's left edge and
        // width.
        label->setGeometry(0, (height() - size.height()) / 2, size.width(), size.height());
        label->setFont(font);
    }
    refresh();
}

void LetterRow::setAnswerShown(bool shown)
{
    m_answerShown = shown;
    refresh();
}

void LetterRow::setLit(int first, int last)
{
    m_litFirst = first;
    m_litLast = last;
    refresh();
}

void LetterRow::hidePlaces()
{
    for (QLabel *label : m_labels)
        label->hide();
}

void LetterRow::refresh()
{
    const int n = std::min(m_places.count(), capacity());
    // A long answer in a large font would run off the row: its places are
    // narrowed to share the row's width instead.
    const int placeWidth = n > 0 ? std::min(m_placeWidth, width() / n) : m_placeWidth;
    // The gap is 0, so the labels touch: 20 places of 30 in a row 600 wide start at (600 − 600) /
    // 2 = 0.
    int left = rowStart(width(), placeWidth, n, 0);
    for (int k = 0; k < capacity(); ++k) {
        QLabel *label = m_labels[k];
        if (k >= n) {
            label->hide();
            continue;
        }
        // The lit range is inclusive; the default 0 … −1 lights nothing.
        const PlaceLook look = placeLook(m_places, k, m_answerShown, k >= m_litFirst && k <= m_litLast);
        label->setText(look.text);
        setLabelColours(label, look.textColour, look.background);
        // The label's y and height from setPlaceSize are kept, so only its left edge and width
        // change.
        label->setGeometry(left, label->y(), placeWidth, label->height());
        left += placeWidth;
        label->show();
    }
}

bool LetterRow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int k = int(m_labels.indexOf(static_cast<QLabel *>(watched)));
        // Only a left-button release inside the label counts, so a press dragged off the label
        // does nothing. An object that is not one of the labels gives −1 and goes to Panel.
        if (k >= 0 && mouse->button() == Qt::LeftButton && m_labels[k]->rect().contains(mouse->position().toPoint())) {
            emit clicked(k);
            return true;
        }
    }
    return Panel::eventFilter(watched, event);
}

} // namespace writing
