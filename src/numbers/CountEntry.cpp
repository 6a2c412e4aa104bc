/*
 * Handles typed number answers: type applies one key to the field, and judge rates the digits once
 * they are typed.
 */
#include "numbers/CountEntry.h"

namespace counting {

namespace {

// A "?" and an empty field both mean no digit is typed yet.
bool isEntry(const QString &shown) { return !shown.isEmpty() && shown != QLatin1String("?"); }

} // namespace

Typed type(const QString &shown, QChar key, int maxDigits)
{
    if (key == QChar('\b')) {
        if (!isEntry(shown))
            return {shown, false};
        return {shown.chopped(1), true};
    }
    if (key < QChar('0') || key > QChar('9'))
        return {shown, false};
    if (!isEntry(shown))
        return {QString(key), true};
    if (shown.size() < maxDigits)
        return {shown + key, true};
    // With the field full, the last digit is replaced: "12" and '5' give "15".
    return {shown.left(maxDigits - 1) + key, true};
}

Verdict judge(const QString &entry, int right)
{
    bool ok = false;
    const int value = entry.toInt(&ok);
    if (ok && value == right)
        return Verdict::Right;
    // An empty entry fails toInt and, with fewer digits than `right`, counts as Unfinished.
    if (entry.size() < QString::number(right).size())
        return Verdict::Unfinished;
    return Verdict::Wrong;
}

} // namespace counting
