#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

Opened openRegular(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat looked {};
    if (::stat(name.constData(), &looked) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Opened::Missing : Opened::Unreadable;
    if (!S_ISREG(looked.st_mode))
        return Opened::NotRegular;

    // O_NONBLOCK: a FIFO put in the file's place since the look is opened at
    // once (and then refused) instead of waiting for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Opened::Missing : Opened::Unreadable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Opened::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Unreadable;
    }
    return Opened::Ok;
}

QString refusal(Opened opened)
{
    switch (opened) {
    case Opened::Ok: break;
    case Opened::Missing: return QStringLiteral("finnes ikke");
    case Opened::NotRegular: return QStringLiteral("er ikke en vanlig fil");
    case Opened::Unreadable: return QStringLiteral("kan ikke åpnes");
    }
    return {};
}

} // namespace files
