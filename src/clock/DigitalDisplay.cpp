#include "clock/DigitalDisplay.h"

#include "shell/Widgets.h"

#include <QMouseEvent>

DigitalDisplay::DigitalDisplay(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(3);
    setAlignment(Qt::AlignCenter);
    setLabelColours(this, Qt::red, Qt::black);
    setFont(arialFont(12, true));
}

void DigitalDisplay::showText(const QString &text)
{
    if (text != this->text())
        setText(text);
}

void DigitalDisplay::setPointSize(int points)
{
    setFont(arialFont(points, true));
}

void DigitalDisplay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
