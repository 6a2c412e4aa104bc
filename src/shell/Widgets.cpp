#include "shell/Widgets.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

Panel::Panel(QWidget *parent, QColor colour) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setLineWidth(2);
    setRaised(true);
    if (colour.isValid())
        setColour(colour);
}

void Panel::setColour(QColor colour) { setBackground(this, colour); }

void Panel::setRaised(bool raised) { setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken); }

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
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

QPushButton *bitButton(const QIcon &icon, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(icon, caption, parent);
    button->setIconSize(QSize(24, 24));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(true); // Enter presses the focused button, as pupils expect
    return button;
}

void setLabelColours(QLabel *label, QColor text, QColor background)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    if (background.isValid())
        pal.setColor(QPalette::Window, background);
    label->setAutoFillBackground(background.isValid());
    label->setPalette(pal);
}

void showOverScreen(QWidget *window, QSize screen, bool screenGiven)
{
    window->setGeometry(QRect(QPoint(0, 0), screen));
    if (screenGiven)
        window->show();
    else
        window->showMaximized();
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
    font.setPointSize(qMax(1, points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], this);
        m_buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const { return m_buttons->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}

QAbstractButton *RadioGroup::item(int index) const { return m_buttons->button(index); }
