#pragma once

#include <QWidget>

#include "pictures/Picture.h"

// A picture from the "Figurer" folder drawn stretched over the whole box,
// as the windows' picture controls are: the window sizes the box from the
// picture's own width and height. A click on it is reported. The picture is
// drawn once for each size the box takes; repaints show that image.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Loads the picture at `path`, whatever format the file holds. Returns
    // false, and draws nothing, when the file is missing or holds no picture.
    bool load(const QString &path);
    void clear();
    bool hasPicture() const;
    // The picture's own width and height (its proportions), empty without one.
    QSizeF pictureSize() const;
    // The picture as the box shows it, drawn at the box's size at the last
    // paint; null before that.
    const QImage &rendered() const { return m_rendered; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    pictures::Picture m_picture;
    QImage m_rendered;
};

// Where a picture of the given proportions goes in `frame`: its longer side
// `longerSide`, the other in proportion (rounded halves to even), centred in
// the frame. Empty for a picture without a size.
QRect fitCentred(QSizeF picture, const QRect &frame, int longerSide);
