#pragma once

#include <QString>

class QFile;

// Opening content files that a teacher's folder may hold in any form. A FIFO
// with no writer makes a plain open wait for ever, and opening a device can
// set it going: only a regular file is opened, and the open never waits.
namespace files {

enum class Opened { Ok, Missing, NotRegular, Unreadable };

// Opens the regular file at `path` for reading into `file`. Anything else (a
// folder, a FIFO, a device, a socket) is refused before it is opened, and
// what was opened is checked to be a regular file still, should the name have
// been swapped in between.
Opened openRegular(QFile &file, const QString &path);

// Why a file was refused, in Norwegian, to follow its name:
// "finnes ikke", "er ikke en vanlig fil", "kan ikke åpnes"; empty for Ok.
QString refusal(Opened opened);

} // namespace files
