#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// What the tests of the windows that take a typed number share: typing as
// the pupil does, a wrong answer, the mark shown and moving to the next sum.
namespace answering {

// Types `keys` into `target`, '\b' as Backspace.
inline void type(QWidget *target, const QString &keys)
{
    for (QChar c : keys) {
        if (c == '\b')
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClicks(target, QString(c));
    }
}

// A complete answer of the right length that is wrong.
inline QString wrongAnswer(int right)
{
    QString text = QString::number(right);
    text.back() = QChar('0' + (text.back().digitValue() + 1) % 10);
    return text;
}

// "JA" or "NEI" for the answer mark shown, empty for none.
template <typename Window>
QString mark(const Window *w)
{
    return w->JA->isVisible() ? "JA" : w->NEI->isVisible() ? "NEI" : "";
}

// Neste by its key, then the second's wait.
template <typename Window>
void next(Window *w)
{
    QTest::keyClick(w, Qt::Key_PageDown);
    w->T_UpdatePageTimer();
}

} // namespace answering
