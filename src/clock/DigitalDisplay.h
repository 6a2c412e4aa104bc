#pragma once

#include <QFrame>
#include <QHash>
#include <QImage>

// The digital display of the clock windows: red bold digits on a black panel
// with a sunken bevel. When a new text differs from the old in a few digits
// of the same width, as each second of the live clock does, only those
// digits are painted again. It reports clicks (in two windows a click reads
// the time).
class DigitalDisplay : public QFrame {
    Q_OBJECT
public:
    explicit DigitalDisplay(QWidget *parent);

    QString text() const { return m_text; }
    // Sets the text; the same text again paints nothing.
    void showText(const QString &text);
    void setPointSize(int points);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the text starts on its baseline: centred in the bevel.
    QPoint origin(const QString &text);
    // The width of the first `count` characters of text, from each character's
    // own advance: the display neither kerns nor shapes, and laying a string
    // out anew at every tick cost more than painting its digits.
    qreal textWidth(const QString &text, qsizetype count);
    qreal advance(QChar c);
    // How far a glyph may reach past its advance, on either side.
    int reach() const;
    // The character drawn in red on a transparent ground, `reach()` wide on
    // each side of its advance and the font's height high; made once per font.
    const QImage &glyph(QChar c);

    QString m_text;
    QHash<QChar, QImage> m_glyphs;
    QHash<QChar, qreal> m_advances;
};
