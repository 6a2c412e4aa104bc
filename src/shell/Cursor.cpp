/*
 * Shows the wait cursor as a single application override and clears every override to get the
 * arrow back.
 */
#include "shell/Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace cursor {

void busy()
{
    // The override is pushed only when none is active, so repeated busy calls need no matching
    // count.
    if (!isBusy())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void arrow()
{
    // Pops every override on the stack, including ones pushed by code outside this file.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool isBusy() { return QGuiApplication::overrideCursor() != nullptr; }

} // namespace cursor
