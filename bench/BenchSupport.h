#pragma once

// What the benchmarks share: a sound device that plays nothing, message boxes
// printed instead of shown, and timing of repeated work.

#include "platform/Messages.h"
#include "platform/SoundBackend.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

class SilentSound : public SoundBackend {
public:
    Result play(const QString &path, bool) override
    {
        lastPath = path;
        return {};
    }
    void stop() override {}
    void beep() override {}
    QString lastPath;
};

class PrintedMessages : public MessageSink {
public:
    void information(const QString &text) override { std::fprintf(stderr, "info: %s\n", qPrintable(text)); }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

struct Figures {
    double median, p95, worst; // milliseconds
};

// Runs `work` `rounds` times after a short warm-up (caches, fonts).
inline Figures measure(int rounds, const std::function<void()> &work)
{
    for (int i = 0; i < 10; ++i)
        work();
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A copy of `picture` in the folder's "Figurer", named "bilde" with the
// picture's own suffix; returns that name, for a list line.
inline QString copyPicture(const QString &picture, const QString &folder)
{
    const QString name = QStringLiteral("bilde.") + QFileInfo(picture).suffix();
    QDir(folder).mkpath(QStringLiteral("Figurer"));
    QFile::copy(picture, QDir(folder).filePath(QStringLiteral("Figurer/") + name));
    return name;
}

// One line of page-build figures.
inline void printPage(const QString &picture, QSize screen, const Figures &build, const Figures &painted)
{
    std::printf("%-28s %4dx%-4d  build %.3f / %.3f / %.3f ms   build+paint %.3f / %.3f / %.3f ms\n",
                qPrintable(QFileInfo(picture).fileName()), screen.width(), screen.height(), build.median,
                build.p95, build.worst, painted.median, painted.p95, painted.worst);
}

// The page benchmarks' main: a metafile and an SVG picture (the arguments, or
// a metafile fixture of the picture tests and the Twemoji sun), each at
// 1024x768 and 1920x1080.
inline int benchPages(int argc, char *argv[], const char *title,
                      const std::function<void(const QString &, QSize)> &benchPicture)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString source = QStringLiteral(KVISTUM_SOURCE_DIR);
    const QString metafile = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                      : source + QStringLiteral("/tests/pictures/fixtures/inkscape-evenodd.wmf");
    const QString svg = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                 : source + QStringLiteral("/node_modules/@twemoji/svg/2600.svg");
    std::printf("%s (median / 95th percentile / worst of 300)\n", title);
    for (const QString &picture : {metafile, svg}) {
        if (!QFileInfo::exists(picture)) {
            std::fprintf(stderr, "missing picture %s\n", qPrintable(picture));
            return 2;
        }
        for (QSize screen : {QSize(1024, 768), QSize(1920, 1080)})
            benchPicture(picture, screen);
    }
    return 0;
}
