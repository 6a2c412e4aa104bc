#pragma once

#include "Program.h"

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// The minute and hour recordings of the clock windows, so that every spoken
// time is played rather than reported missing.
inline void writeClockSounds(const Program &p)
{
    for (int m = 0; m < 60; m += 5)
        p.write(QString::asprintf("LydFiler/Min%02d.wav", m), "RIFF");
    for (int h = 1; h <= 12; ++h)
        p.write(QString::asprintf("LydFiler/Time%02d.wav", h), "RIFF");
}

// Records the rectangles a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};
