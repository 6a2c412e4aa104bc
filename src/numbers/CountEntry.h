#pragma once

#include <QChar>
#include <QString>

// The pupil's typed answer to "how many?": at most two digits, shown in
// place of the "?".
namespace counting {

// The entry after one typed character. `shown` is what the answer field
// holds ("?", empty, or one or two digits). A digit fills the field, is
// appended to one digit, or replaces the second of two; Backspace removes
// the last digit. `accepted` is false, and the entry unchanged, for
// Backspace with no digit to remove and for any character but a digit.
struct Typed {
    QString entry;
    bool accepted;
};
Typed type(const QString &shown, QChar key);

enum class Verdict {
    Right,      // the entry is the right number
    Unfinished, // fewer digits than the right number has: not judged yet
    Wrong,
};
// Judges an entry of digits (possibly empty) against the right number.
// "05" counts as 5.
Verdict judge(const QString &entry, int right);

} // namespace counting
