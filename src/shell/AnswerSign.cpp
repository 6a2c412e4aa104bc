/*
 * Paints an answer sign: a disc with a white mark, scaled into the largest square the widget
 * holds, on a see-through background. addPair makes a window's two signs, both hidden.
 */
#include "shell/AnswerSign.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

AnswerSign::AnswerSign(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    // A translucent background lets the parent show around the disc.
    setAttribute(Qt::WA_TranslucentBackground);
}

void AnswerSign::addPair(AnswerSign *&yes, AnswerSign *&no, QWidget *parent)
{
    yes = new AnswerSign(Kind::Yes, parent);
    no = new AnswerSign(Kind::No, parent);
    yes->hide();
    no->hide();
}

void AnswerSign::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100 × 100 square centred in the widget.
    const qreal side = std::min(width(), height());
    p.translate((width() - side) / 2, (height() - side) / 2);
    // For example, a widget 200 × 120 gives a side of 120, is shifted 40 px right and is scaled by
    // 1.2.
    p.scale(side / 100, side / 100);

    const bool yes = m_kind == Kind::Yes;
    p.setPen(Qt::NoPen);
    p.setBrush(yes ? QColor(0, 160, 0) : QColor(220, 0, 0));
    p.drawEllipse(QRectF(3, 3, 94, 94));

    QPainterPath mark;
    if (yes) {
        mark.moveTo(27, 52);
        mark.lineTo(43, 68);
        mark.lineTo(74, 33);
    } else {
        mark.moveTo(32, 32);
        mark.lineTo(68, 68);
        mark.moveTo(68, 32);
        mark.lineTo(32, 68);
    }
    // The 12-unit pen is in square units, so the mark's width grows with the sign.
    p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
}
