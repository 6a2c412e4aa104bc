/*
 * Small always-on-top tool window that shows one fixed message and closes itself after 2000 ms. It
 * does not take focus or activate when shown. Each show made by the program centres the label and
 * the window on the given screen size and turns on the single-shot timer. Because
 * Timer::setEnabled leaves a running timer alone, showing the window again does not restart the
 * countdown.
 */
#include "shell/Widgets.h"
#include "shell/TMelding01.h"

#include <QLabel>
#include <QShowEvent>

TMelding01::TMelding01(QSize screen)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_screen(screen)
{
    setWindowTitle(QStringLiteral("Melding"));
    setAttribute(Qt::WA_ShowWithoutActivating); // the pupil's typing stays in the task
    setBackground(this, QColor(255, 251, 240)); // cream
    setFixedSize(420, 110);

    Label1 = new QLabel(QStringLiteral("Tasten benyttes ikke i oppgaven !"), this);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(18);
    font.setBold(true);
    Label1->setFont(font);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(lp);
    Label1->adjustSize();

    Timer1 = new Timer(2000, this);
    Timer1->setSingleShot(true);
    // The timeout goes straight to Timer1Timer, which stops the timer and closes the window.
    connect(Timer1, &QTimer::timeout, this, &TMelding01::Timer1Timer);
}

void TMelding01::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Window-system shows, such as a restore, neither move the window nor touch the timer.
    if (!event->spontaneous())
        FormShow();
}

void TMelding01::FormShow()
{
    // Horizontally centred. Vertically, the label sits 10 pixels above the centre of the
    // 110-pixel-high window, because 20 is taken off before halving.
    Label1->move((width() - Label1->width()) / 2, (height() - Label1->height() - 20) / 2);
    move((m_screen.width() - width()) / 2, (m_screen.height() - height()) / 2);
    Timer1->setEnabled(true);
}

void TMelding01::Timer1Timer()
{
    Timer1->setEnabled(false);
    close();
}
