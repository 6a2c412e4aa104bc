// How long a sound takes to start on the real SDL device, closed while idle
// or still open, and how soon an idle device is closed. Run it on the sound
// server to be measured (see idle-sound.sh).

#include "platform/SdlSound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QString tone(const QString &path, int ms)
{
    const int rate = 22050, n = rate * ms / 1000;
    QByteArray data;
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
    }
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write("RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate)
                  + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(data.size()) + data);
    return path;
}

// Runs the event loop until the device has closed; returns how long that took.
qint64 untilClosed(SdlSound &sound)
{
    QElapsedTimer t;
    t.start();
    while (sound.isOpen() && t.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return t.elapsed();
}

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %6.2f ms  p95 %6.2f ms  worst %6.2f ms\n", what, ms[ms.size() / 2],
                ms[ms.size() * 95 / 100], ms.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString click = tone(dir.filePath("click.wav"), 200);
    SdlSound sound;
    constexpr int rounds = 20;

    std::vector<double> closed, open, closing;
    QElapsedTimer t;
    for (int i = 0; i < rounds; ++i) {
        closing.push_back(double(untilClosed(sound)));
        t.start();
        sound.play(click, false); // the device was closed: opened again
        closed.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        sound.play(click, false); // open and playing: replaced
        open.push_back(t.nsecsElapsed() / 1e6);
    }
    sound.play(click, true);
    t.start();
    untilClosed(sound);
    const qint64 closedAfter = t.elapsed();

    report("play() on a closed device (opens it)", closed);
    report("play() on an open device", open);
    std::printf("device closed %lld ms after the end of a sound\n", static_cast<long long>(closedAfter));
    return 0;
}
