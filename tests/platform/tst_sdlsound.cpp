#include "platform/SdlSound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>

// The real SDL2 backend on SDL's "disk" driver, which writes the sound to a
// file instead of a speaker: the same queue, no sound server needed.
class TestSdlSound : public QObject {
    Q_OBJECT

private slots:
    void init();
    void playsAWaveFile();
    void waitBlocksUntilTheSoundHasPlayed();
    void brokenFileGivesTheDeviceText();
    void noDriverMeansNoDevice();
    void stopSignalsStillEndTheProgram();

private:
    QString wave(int ms, int rate = 22050);
    QTemporaryDir m_dir;
};

void TestSdlSound::init()
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", m_dir.filePath("out.raw").toUtf8());
    qputenv("SDL_DISKAUDIODELAY", "0");
}

// A mono 16-bit sine of `ms` milliseconds.
QString TestSdlSound::wave(int ms, int rate)
{
    const int n = rate * ms / 1000;
    QByteArray data;
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
    }
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    QByteArray file = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1)
                      + le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(data.size()) + data;
    const QString path = m_dir.filePath(QStringLiteral("tone%1.wav").arg(ms));
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(file);
    return path;
}

void TestSdlSound::playsAWaveFile()
{
    SdlSound sound;
    const SoundBackend::Result r = sound.play(wave(50), false);
    QCOMPARE(int(r.status), int(SoundBackend::Status::Played));
    sound.beep();
    sound.stop();
}

void TestSdlSound::waitBlocksUntilTheSoundHasPlayed()
{
    qputenv("SDL_AUDIODRIVER", "dummy"); // consumes the queue in real time
    SdlSound sound;
    const QString path = wave(300);
    sound.play(wave(10), true); // opens the device first
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(sound.play(path, true).status), int(SoundBackend::Status::Played));
    const qint64 waited = clock.restart();
    QVERIFY2(waited >= 200, qPrintable(QString::number(waited))); // no sound ends early
    sound.play(path, false);
    const qint64 returned = clock.elapsed();
    QVERIFY2(returned < 200, qPrintable(QString::number(returned)));
    // A new sound cuts the one playing: waiting for a short one does not
    // sit out the rest of the long one.
    const QString shortSound = wave(20);
    clock.restart();
    sound.play(shortSound, true);
    QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
}

void TestSdlSound::brokenFileGivesTheDeviceText()
{
    SdlSound sound;
    const QString path = m_dir.filePath("broken.wav");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("RIFF\x10\0\0\0WAVEjunkjunkjunk");
    out.close();
    const SoundBackend::Result r = sound.play(path, false);
    QCOMPARE(int(r.status), int(SoundBackend::Status::Unplayable));
    QVERIFY(!r.error.isEmpty());
}

void TestSdlSound::noDriverMeansNoDevice()
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlSound sound;
    QCOMPARE(int(sound.play(wave(20), false).status), int(SoundBackend::Status::NoDevice));
    QCOMPARE(int(sound.play(wave(20), true).status), int(SoundBackend::Status::NoDevice));
    sound.beep(); // silent, not a crash
}

void TestSdlSound::stopSignalsStillEndTheProgram()
{
    // SIGTERM (logout, kill) and SIGINT (Ctrl+C) must keep their default
    // action once the sound device is open; nothing here reads SDL's events.
    const int stopSignals[] = {SIGINT, SIGTERM};
    struct sigaction saved[2];
    for (int i = 0; i < 2; ++i) {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        sigaction(stopSignals[i], &dfl, &saved[i]);
    }
    {
        SdlSound sound;
        QCOMPARE(int(sound.play(wave(20), false).status), int(SoundBackend::Status::Played));
        for (int sig : stopSignals) {
            struct sigaction now {};
            sigaction(sig, nullptr, &now);
            QVERIFY2(now.sa_handler == SIG_DFL, qPrintable(QString::number(sig)));
        }
    }
    for (int i = 0; i < 2; ++i)
        sigaction(stopSignals[i], &saved[i], nullptr);
}

QTEST_GUILESS_MAIN(TestSdlSound)
#include "tst_sdlsound.moc"
