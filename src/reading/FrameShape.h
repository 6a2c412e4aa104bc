#pragma once

#include <QPainter>
#include <QWidget>

// A square outline drawn with a blue pen of width 2 and no fill: the frame
// around a letter or a picture in the reading windows.
class FrameShape : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};
