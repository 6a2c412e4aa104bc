#include "content/UsableLines.h"

namespace content {

QString UsableLines::message(const QString &file, const QString &items) const
{
    return skippedMessage(file, tooLong, tooShort, items);
}

QString skippedMessage(const QString &file, int tooLong, int tooShort, const QString &items)
{
    QStringList parts;
    if (tooLong > 0)
        parts << QStringLiteral("%1 %2 i %3 er for lange og blir hoppet over").arg(tooLong).arg(items, file);
    if (tooShort > 0)
        parts << QStringLiteral("%1 %2 i %3 er for korte og blir hoppet over").arg(tooShort).arg(items, file);
    return parts.join(u'\n');
}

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
