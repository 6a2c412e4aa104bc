#include "platform/SdlSound.h"
#include "support/WavBytes.h"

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
    void beepAndWordShareTheOneDevice();
    void stopSignalsStillEndTheProgram();

private:
    QString wave(int ms, int rate = 22050);
    QString writeWave(const QString &name, const QByteArray &samples, int rate, int channels);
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
    return writeWave(QStringLiteral("tone%1.wav").arg(ms), data, rate, 1);
}

QString TestSdlSound::writeWave(const QString &name, const QByteArray &samples, int rate, int channels)
{
    const QString path = m_dir.filePath(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(testwav::riff(testwav::fmt(rate, channels) + testwav::chunk("data", samples)));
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
    // Started without waiting, then waited for: the wait sits out the rest.
    clock.restart();
    sound.play(path, false);
    sound.waitForEnd();
    QVERIFY2(clock.elapsed() >= 200, qPrintable(QString::number(clock.elapsed())));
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
    sound.prepare(); // fails at the start; the first sound tells why
    const SoundBackend::Result first = sound.play(wave(20), false);
    QCOMPARE(int(first.status), int(SoundBackend::Status::NoDevice));
    QVERIFY(!first.error.isEmpty());
    QCOMPARE(int(sound.play(wave(20), true).status), int(SoundBackend::Status::NoDevice));
    sound.beep(); // silent, not a crash
}

// The disk driver, like the dummy driver and a bare ALSA card, opens one
// device only: the beep must go through the word's device, added to the
// word, not in its place.
void TestSdlSound::beepAndWordShareTheOneDevice()
{
    qputenv("SDL_DISKAUDIODELAY", "20"); // about real time: the beep comes while the word plays
    const QString out = m_dir.filePath("out.raw");
    constexpr int level = 4000, ms = 400, rate = 44100;
    QByteArray flat;
    for (int i = 0; i < rate * ms / 1000 * 2; ++i)
        flat.append(char(level & 0xff)).append(char(level >> 8));
    const QString word = writeWave(QStringLiteral("flat.wav"), flat, rate, 2);
    {
        SdlSound sound;
        QCOMPARE(int(sound.play(word, false).status), int(SoundBackend::Status::Played));
        sound.beep();
        QTRY_VERIFY_WITH_TIMEOUT(!sound.isOpen(), 5000);
    }
    QFile raw(out);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    const qsizetype n = bytes.size() / 2;
    int loudest = 0;
    qsizetype wordAlone = 0;
    for (qsizetype i = 0; i < n; ++i) {
        loudest = std::max(loudest, int(samples[i]));
        wordAlone += samples[i] == level;
    }
    // The beep alone peaks at 9000; on top of the word it goes higher.
    QVERIFY2(loudest > 11000, qPrintable(QString::number(loudest)));
    // The word plays to its end: all of it but the 120 ms under the beep.
    const qsizetype expected = qsizetype(rate) * 2 * (ms - 120) / 1000;
    QVERIFY2(wordAlone >= expected * 95 / 100, qPrintable(QStringLiteral("%1 of %2").arg(wordAlone).arg(expected)));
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
