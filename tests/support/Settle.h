#pragma once

#include <QTimer>
#include <QWidget>

// Runs a window's pending timers a few rounds, so that what it shows a moment
// after opening (the first sum, the first clock) is on screen.
inline void settle(QWidget *window)
{
    for (int round = 0; round < 3; ++round)
        for (QTimer *t : window->findChildren<QTimer *>())
            if (t->isActive())
                QMetaObject::invokeMethod(t, "timeout");
}
