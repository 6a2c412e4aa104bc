#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Small controls the windows share.

// A panel with the bevel look of the program's tiles and theme panels; it
// reports clicks, and presses for the tiles' pressed look.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr, QColor colour = QColor());
    void setColour(QColor colour);
    void setRaised(bool raised); // raised or lowered bevel
    // The answer tiles' look: lowered while the mouse holds it down.
    void sinkWhilePressed();
    int Tag = 0;

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override; // a dotted frame while it has the focus
};

// A push button with a drawn glyph, like the bitmap buttons of the program.
QPushButton *bitButton(const QIcon &icon, const QString &caption, QWidget *parent);

// How much larger than their design the bit buttons are drawn on a screen:
// 1 up to 768 lines, screen height / 768 above, so that pupils on large
// screens get targets that grow with everything else.
double buttonScale(QSize screen);
// Sets the font and glyph size of a bit button to its design size times
// `factor`; of every bit button under `root` (its child windows too).
void scaleBitButton(QPushButton *button, double factor);
void scaleBitButtons(QWidget *root, double factor);
// A bit button's size: its natural size, at least 90 design pixels wide.
QSize bitButtonSize(const QPushButton *button, double factor);

// Sets the colours of a label: text and, when `background` is valid, a
// filled background.
void setLabelColours(QLabel *label, QColor text, QColor background = QColor());

// Shows a full-screen window: exactly `screen` from the top-left corner when
// the size was given on the command line, else maximised (sized to the
// screen first, so it fills it even where no window manager maximises).
void showOverScreen(QWidget *window, QSize screen, bool screenGiven);

// Makes `window` a window that belongs over `opener` (the window it is opened
// from), to be called before it is shown. Where programs may not stack their
// own windows (Wayland), the desktop keeps such a window above its opener,
// not behind the full-screen exercise.
void keepOver(QWidget *window, QWidget *opener);

// Fills the widget's background with `colour`.
void setBackground(QWidget *widget, QColor colour);

// The y just below a widget, where the next one in a column starts.
inline int bottom(const QWidget *w) { return w->y() + w->height(); }

// A font of the program: "Arial" (Liberation Sans on Linux) at `points`.
QFont arialFont(int points, bool bold = false, bool italic = false);

class QButtonGroup;

// A captioned group of radio buttons with an item index, the settings
// panels' control. `clicked` is emitted when the pupil picks an item.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent);
    int itemIndex() const;
    void setItemIndex(int index); // does not emit clicked
    QAbstractButton *item(int index) const;
    // Replaces the items, none chosen (a frame whose choice a window re-purposes).
    void setItems(const QStringList &items);

signals:
    void clicked(int index);

private:
    QButtonGroup *m_buttons;
};
