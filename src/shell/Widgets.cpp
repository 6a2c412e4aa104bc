/*
 * Shared widgets and helpers. Panel is a bevelled frame that emits pressed, released and clicked
 * for the left mouse button. A bit button stores its design font size in a property, so later
 * scaling always starts from the design. Other helpers set colours, fonts, full-screen geometry
 * and window stacking. RadioGroup wraps a QButtonGroup whose ids are the items' positions.
 */
#include "shell/Widgets.h"

#include "platform/Rounding.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>

Panel::Panel(QWidget *parent, QColor colour) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setLineWidth(2);
    setRaised(true);
    // An invalid colour leaves the inherited palette and background untouched.
    if (colour.isValid())
        setColour(colour);
}

void Panel::setColour(QColor colour) { setBackground(this, colour); }

void Panel::setRaised(bool raised) { setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken); }

void Panel::sinkWhilePressed()
{
    connect(this, &Panel::pressed, this, [this] { setRaised(false); });
    connect(this, &Panel::released, this, [this] { setRaised(true); });
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit released();
    // Released is emitted wherever the button goes up. Clicked is emitted only when it goes up
    // inside the panel, so dragging off cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

// Property name. Its presence is what scaleBitButton checks for.
const char *const DesignFontSize = "kvistumDesignFontSize"; // marks a bit button
constexpr int GlyphSize = 24;
constexpr int MinButtonWidth = 90;

} // namespace

void Panel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // The dotted rectangle is drawn 4 pixels inside the frame, and only while the panel has focus.
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(4, 4, -5, -5));
}

QPushButton *bitButton(const QIcon &icon, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(icon, caption, parent);
    button->setIconSize(QSize(GlyphSize, GlyphSize));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(true); // Enter presses the focused button, as pupils expect
    const QFont font = button->font();
    // One number holds both units: points as a positive value, pixels as a negative one.
    button->setProperty(DesignFontSize, font.pointSizeF() > 0 ? font.pointSizeF() : -font.pixelSize());
    return button;
}

// At 1080 lines, 1080 / 768 = 1.40625. A 600-line screen stays at 1.
double buttonScale(QSize screen) { return std::max(1.0, screen.height() / 768.0); }

void scaleBitButton(QPushButton *button, double factor)
{
    const QVariant design = button->property(DesignFontSize);
    // Every push button can go through here. Ones made without bitButton are left unchanged.
    if (!design.isValid())
        return; // not a bit button
    QFont font = button->font();
    const double size = design.toDouble();
    if (size > 0) // points; a negative size is in pixels
        font.setPointSizeF(size * factor);
    else
        font.setPixelSize(kv::round(-size * factor));
    button->setFont(font);
    // At factor 1.40625, the glyph is 24 × 1.40625 = 33.75, which rounds to 34 pixels.
    const int glyph = kv::round(GlyphSize * factor);
    button->setIconSize(QSize(glyph, glyph));
}

void scaleBitButtons(QWidget *root, double factor)
{
    for (QPushButton *button : root->findChildren<QPushButton *>())
        scaleBitButton(button, factor);
}

QSize bitButtonSize(const QPushButton *button, double factor)
{
    const QSize natural = button->sizeHint();
    // At factor 1.40625, the minimum width is round(126.5625) = 127 pixels. A wider natural size
    // is kept as it is.
    return {std::max(natural.width(), kv::round(MinButtonWidth * factor)), natural.height()};
}

void setLabelColours(QLabel *label, QColor text, QColor background)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    if (background.isValid())
        pal.setColor(QPalette::Window, background);
    // Without a valid background the label is not filled, so it shows its parent's background.
    label->setAutoFillBackground(background.isValid());
    label->setPalette(pal);
}

void showOverScreen(QWidget *window, QSize screen, bool screenGiven)
{
    // Sized to the screen before showMaximized, so the window already covers the screen if
    // maximising does nothing.
    window->setGeometry(QRect(QPoint(0, 0), screen));
    if (screenGiven)
        window->show();
    else
        window->showMaximized();
}

void keepOver(QWidget *window, QWidget *opener)
{
    // Without an opener, or when the opener is inside the same window, no parent is set.
    if (!opener || opener->window() == window)
        return;
    // Creating the native window makes windowHandle() non-null for the next line.
    window->winId(); // the native window, whose transient parent is read when it is shown
    window->windowHandle()->setTransientParent(opener->window()->windowHandle());
}

void setBackground(QWidget *widget, QColor colour)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

QFont arialFont(int points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    // Sizes below 1 point are raised to 1.
    font.setPointSize(qMax(1, points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    setItems(items);
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::setItems(const QStringList &items)
{
    // Old buttons are removed and deleted before new ones are added. Ids start again at 0, and no
    // item is checked, so itemIndex gives −1 until one is chosen.
    for (QAbstractButton *old : m_buttons->buttons()) {
        m_buttons->removeButton(old);
        delete old;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], this);
        m_buttons->addButton(radio, i);
        layout()->addWidget(radio);
    }
}

int RadioGroup::itemIndex() const { return m_buttons->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    // An index with no button leaves the current choice as it is.
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}

QAbstractButton *RadioGroup::item(int index) const { return m_buttons->button(index); }
