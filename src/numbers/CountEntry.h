#pragma once

#include <QChar>
#include <QString>

// A typed answer shown in place of a "?" (How many? and Arithmetic 1): a few
// digits, judged as they are typed.
namespace counting {

// The entry after one typed character. `shown` is what the answer field
// holds ("?", empty, or up to `maxDigits` digits). A digit fills the field,
// is appended while there are fewer than `maxDigits` digits, or else
// replaces the last one; Backspace removes the last digit. `accepted` is false, and the entry unchanged, for
// Backspace with no digit to remove and for any character but a digit.
struct Typed {
    QString entry;
    bool accepted;
};
Typed type(const QString &shown, QChar key, int maxDigits = 2);

enum class Verdict {
    Right,      // the entry is the right number
    Unfinished, // fewer digits than the right number has: not judged yet
    Wrong,
};
// Judges an entry of digits (possibly empty) against the right number.
// "05" counts as 5.
Verdict judge(const QString &entry, int right);

} // namespace counting
