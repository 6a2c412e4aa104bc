// The content check on large and odd folders: a copy of a content folder with
// one list replaced by a big or broken one. One case per run, so that the peak
// memory printed is the case's own.
//
//   bench_contentcheck CONTENT_DIR long-words|many-lines|random-bytes|KIND
//
// long-words:   50 words of 10 000 letters in "SkriveOrd2.txt"
// many-lines:   200 000 lines in "LeseOrd2.txt", each naming a missing sound
// random-bytes: 5 MB of random bytes as "LeseSetn.txt"
// any other:    a kind of tests/support/HostileContent.h, as tst_hostile
//               spoils the folder (pictures, sounds, huge-line, line-breaks,
//               fifos ...)
//
// Prints the time of the check, its findings and the peak RSS.

#include "content/ContentCheck.h"

#include "HostileContent.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray caseBytes(const QString &name, QString *list)
{
    QByteArray bytes;
    if (name == "long-words") {
        *list = "SkriveOrd2.txt";
        for (int i = 0; i < 50; ++i)
            bytes += QByteArray(10000, char('A' + i % 26)) + ";sol.svg;sol\r\n";
    } else if (name == "many-lines") {
        *list = "LeseOrd2.txt";
        for (int i = 0; i < 200000; ++i)
            bytes += "SOL;sol.svg;mangler" + QByteArray::number(i) + "\r\n";
    } else if (name == "random-bytes") {
        *list = "LeseSetn.txt";
        bytes.resize(5 * 1024 * 1024);
        QRandomGenerator generator(5);
        for (char &c : bytes)
            c = char(generator.bounded(256));
    }
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR long-words|many-lines|random-bytes|KIND\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    QString list;
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QByteArray bytes = caseBytes(name, &list);
    // One list replaced, or (no list for the case) every picture or sound.
    bool spoiled = copyFolder(QString::fromLocal8Bit(argv[1]), dir.path());
    spoiled = spoiled && (list.isEmpty() ? hostile::spoil(dir.path(), name) : writeFile(dir.filePath(list), bytes));
    if (!spoiled) {
        std::fprintf(stderr, "cannot set up the case\n");
        return 1;
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer timer;
    timer.start();
    const content::ContentReport report = content::checkContent(dir.path());
    const QByteArray text = report.text().toUtf8();
    const double ms = timer.nsecsElapsed() / 1e6;
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("%s: %.0f ms, %lld findings (%lld listed), report %lld bytes, peak RSS %.1f MB (%.1f MB before)\n",
                argv[2], ms, static_cast<long long>(report.findings.size() + report.unlisted),
                static_cast<long long>(report.findings.size()), static_cast<long long>(text.size()),
                after.ru_maxrss / 1024.0, before.ru_maxrss / 1024.0);
    return 0;
}
