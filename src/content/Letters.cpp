/*
 * Letter rules built on Qt's per-character case conversion: isVowel and alphabetIndex upper-case
 * one character before searching a string of capitals.
 */
#include "Letters.h"

namespace content {

bool isVowel(QStringView letter)
{
    const QStringView trimmed = letter.trimmed();
    return trimmed.size() == 1 && Vowels.contains(inCase(trimmed.front(), true));
}

Qt::GlobalColor letterColour(QStringView letter, int konsonantBlaa)
{
    if (konsonantBlaa == 0)
        return Qt::red;
    return isVowel(letter) ? Qt::red : Qt::blue;
}

QChar inCase(QChar c, bool upper) { return upper ? c.toUpper() : c.toLower(); }

QString inCase(const QString &text, bool upper)
{
    QString result = text;
    for (QChar &c : result)
        c = inCase(c, upper);
    return result;
}

int alphabetIndex(QStringView alphabet, QChar typed)
{
    // A typed "ø" becomes "Ø" and is found; a character not there gives indexOf's -1.
    return int(alphabet.indexOf(inCase(typed, true)));
}

} // namespace content
