#include "Recorders.h"

#include <QFileInfo>

QStringList RecordingSound::names() const
{
    QStringList out;
    for (const Request &r : played)
        out.append(QFileInfo(r.path).fileName());
    return out;
}
