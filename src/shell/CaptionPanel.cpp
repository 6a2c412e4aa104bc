/*
 * A panel that paints a centred caption over the panel's own drawing. Setting the caption repaints
 * only when it changes, and the text colour is kept in the palette's WindowText role.
 */
#include "shell/CaptionPanel.h"

#include <QPainter>

CaptionPanel::CaptionPanel(QWidget *parent, QColor colour) : Panel(parent, colour) {}

void CaptionPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A repaint is scheduled only on a real change, so setting the same caption again draws
    // nothing.
    update();
}

QColor CaptionPanel::textColour() const { return palette().color(QPalette::WindowText); }

void CaptionPanel::setTextColour(QColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    // Setting the palette triggers a repaint, so the caption picks up the new colour at once.
    setPalette(pal);
}

void CaptionPanel::paintEvent(QPaintEvent *event)
{
    // The base panel is drawn first so the caption lands on top of it.
    Panel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(textColour());
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}
