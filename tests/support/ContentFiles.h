#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Content files as the window tests write them into a Program's folder.
namespace testfiles {

// A list as a teacher saves it: UTF-8 with a byte-order mark, CRLF.
inline QByteArray listFile(const QStringList &lines)
{
    return "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// A picture of the given proportions: a red rectangle.
inline QByteArray svg(int width, int height)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %2'>"
                          "<rect width='%1' height='%2' fill='red'/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

} // namespace testfiles
