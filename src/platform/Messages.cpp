/*
 * Shows each message as a modal box over the active window, titled with the program's name; only
 * the icon differs.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

void BoxMessages::information(const QString &text)
{
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Kvistum 11"), text);
}

void BoxMessages::error(const QString &text)
{
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Kvistum 11"), text);
}
