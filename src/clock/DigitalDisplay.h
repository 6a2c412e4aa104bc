#pragma once

#include <QLabel>

// The digital display of the clock windows: red bold digits on a black panel
// with a sunken bevel. It reports clicks (in two windows a click reads the time).
class DigitalDisplay : public QLabel {
    Q_OBJECT
public:
    explicit DigitalDisplay(QWidget *parent);

    // Sets the text; the same text again paints nothing.
    void showText(const QString &text);
    void setPointSize(int points);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
