/*
 * Sorts a list's lines with a caller-given fit test: usableLines keeps the usable ones and counts
 * the too-long and too-short ones, and message or skippedMessage turns those two counts into the
 * text shown to the teacher.
 */
#include "content/UsableLines.h"

namespace content {

QString UsableLines::message(const QString &file) const
{
    return skippedMessage(file, tooLong, tooShort);
}

// Gives one line per nonzero count, joined by a line break; with both counts zero it returns an
// empty string, so the caller can skip the box.
QString skippedMessage(const QString &file, int tooLong, int tooShort)
{
    QStringList parts;
    if (tooLong > 0)
        parts << QStringLiteral("%1 ord i %2 er %3 og blir hoppet over")
                     .arg(tooLong)
                     .arg(file, tooLong == 1 ? QStringLiteral("for langt") : QStringLiteral("for lange"));
    if (tooShort > 0)
        parts << QStringLiteral("%1 ord i %2 er %3 og blir hoppet over")
                     .arg(tooShort)
                     .arg(file, tooShort == 1 ? QStringLiteral("for kort") : QStringLiteral("for korte"));
    return parts.join(u'\n');
}

// Lines judged Empty vanish without being counted; the list is reserved at the input's size, since
// at most every line is kept.
UsableLines usableLines(const QStringList &lines, const std::function<LineFit(const QString &line)> &fit)
{
    UsableLines result;
    result.lines.reserve(lines.size());
    for (const QString &line : lines) {
        switch (fit(line)) {
        case LineFit::Usable:
            result.lines.append(line);
            break;
        case LineFit::Empty:
            break;
        case LineFit::TooShort:
            ++result.tooShort;
            break;
        case LineFit::TooLong:
            ++result.tooLong;
            break;
        }
    }
    return result;
}

} // namespace content
