#pragma once

// What the benchmarks share: a sound device that plays nothing, message boxes
// printed instead of shown, and timing of repeated work.

#include "platform/Messages.h"
#include "platform/SoundBackend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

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
