#include "shell/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window || !m_window->isVisible())
        return false;
    // A key that is not consumed travels up to the window and passes here
    // again; the handlers act only on keys they consume, so a second look
    // does nothing.
    return m_handler(static_cast<QKeyEvent *>(event));
}
