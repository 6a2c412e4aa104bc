#include "shell/ReplaceFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace replacing {

namespace {

// Where locks cannot be taken, a temporary file untouched for this long
// belongs to no save in progress.
constexpr int kStaleSeconds = 10;
// A save whose temporary file another program removed (a network folder
// whose locks only this machine sees) starts again this often.
constexpr int kSaveAttempts = 3;

QByteArray randomSuffix()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray out;
    for (int i = 0; i < 6; ++i)
        out += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return out;
}

// True when `fd` is still the file named `path`: nobody removed the name
// between opening and locking it.
bool isNamed(int fd, const QByteArray &path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
           && open.st_ino == named.st_ino;
}

// Creates a temporary file beside `target`, locked for writing. Gives the
// descriptor, or −1 with errno set.
int createLocked(const QByteArray &target, QByteArray *temp)
{
    for (int tries = 0; tries < 100; ++tries) {
        *temp = target + ".tmp" + randomSuffix();
        const int fd = ::open(temp->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Another program looking for left files may hold it for a moment
        // and remove it: take another name rather than wait.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        if (!isNamed(fd, *temp)) {
            ::close(fd);
            continue;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

int writeAll(int fd, const QByteArray &data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            return n == 0 ? EIO : errno;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

int replaceOnce(const QByteArray &target, const QByteArray &data)
{
    struct stat old {};
    const bool hadFile = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    QByteArray temp;
    const int fd = createLocked(target, &temp);
    if (fd < 0)
        return errno;
    if (hadFile)
        ::fchmod(fd, old.st_mode & 07777); // whoever could read the old file reads the new one
    int error = writeAll(fd, data);
    // Renamed while still locked, so nobody takes it for a left file.
    if (!error && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error)
        ::unlink(temp.constData());
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

bool isStale(const QFileInfo &file)
{
    return file.lastModified().secsTo(QDateTime::currentDateTime()) >= kStaleSeconds;
}

// Removes one of our temporary files when no save holds its lock.
void removeIfLeft(const QFileInfo &file)
{
    const QByteArray path = QFile::encodeName(file.filePath());
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (isStale(file))
            QFile::remove(file.filePath());
        return;
    }
    // A shared lock is refused only while a save holds its own.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        if (isNamed(fd, path))
            ::unlink(path.constData());
    } else if (errno != EWOULDBLOCK && isStale(file)) {
        ::unlink(path.constData()); // no locks on this folder: age must tell
    }
    ::close(fd);
}

} // namespace

int replaceFile(const QString &path, const QByteArray &data)
{
    removeLeftTemporaries(path); // a killed save's file goes before this one makes its own
    const QByteArray target = QFile::encodeName(path);
    int error = 0;
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        error = replaceOnce(target, data);
        if (error != ENOENT)
            break;
    }
    return error;
}

void removeLeftTemporaries(const QString &path)
{
    const QFileInfo file(path);
    const QString name = QRegularExpression::escape(file.fileName());
    static const QString letters = QStringLiteral("[A-Za-z0-9]{6}");
    const QRegularExpression ours(u'^' + name + QStringLiteral("\\.tmp") + letters + u'$');
    const QRegularExpression earlier(u'^' + name + QStringLiteral("\\.") + letters + u'$');
    const QFileInfoList entries = file.dir().entryInfoList({file.fileName() + QStringLiteral(".*")},
                                                           QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (ours.match(entry.fileName()).hasMatch())
            removeIfLeft(entry);
        else if (earlier.match(entry.fileName()).hasMatch() && entry.size() == 0 && isStale(entry))
            QFile::remove(entry.filePath());
    }
}

} // namespace replacing
