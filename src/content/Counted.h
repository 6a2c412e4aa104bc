#pragma once

#include <QString>

namespace content {

// A count with its noun in the right number: "1 lyd", "0 lyder", "3 lyder".
inline QString counted(qsizetype n, const QString &one, const QString &many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

} // namespace content
