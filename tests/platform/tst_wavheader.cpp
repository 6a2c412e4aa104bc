/*
 * Tests wav::checkHeader and wav::playable on RIFF files assembled in memory from small helpers.
 * The helpers can pad odd-sized chunks, give a chunk a false length, and pick rate, channels, bits
 * and format tag. checkHeader returns a Check: problem text whose start each row compares, ok(),
 * and a parsed format with rate, duration, data offset and size. playable must return a minimal
 * copy holding only the RIFF header, the format chunk and the data chunk. On failure it returns an
 * empty array and sets the problem text.
 */
#include "platform/WavHeader.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// Builds id, length and body. The length is the body size unless `declared` is given, which lets a
// chunk claim more than it holds. An odd body gets one zero pad byte, as RIFF chunks are
// word-aligned, but that byte is not counted in the length.
QByteArray chunk(const QByteArray &id, const QByteArray &body, qint64 declared = -1)
{
    QByteArray c = id + le32(quint32(declared >= 0 ? declared : body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// A 16-byte format body: tag, channels, rate, byte rate, block align, bits. For example, 22050 Hz
// mono 16-bit gives align 2 and byte rate 44100.
QByteArray fmt(int rate, int channels = 1, int bits = 16, int tag = 1)
{
    const int align = channels * bits / 8;
    return chunk("fmt ", le16(quint16(tag)) + le16(quint16(channels)) + le32(quint32(rate))
                             + le32(quint32(rate * align)) + le16(quint16(align)) + le16(quint16(bits)));
}

// The RIFF length counts "WAVE" (4 bytes) plus all chunks.
QByteArray riff(const QByteArray &chunks) { return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks; }

} // namespace

class TestWavHeader : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void playableKeepsOnlyFormatAndSound();
};

void TestWavHeader::check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row's `problem` is only the beginning of the message, so the numbers and text that
    // follow it are not fixed here.
    QTest::addColumn<QString>("problem"); // the start of it; empty: playable
    // A positive `seconds` means a format must be reported even if the file is refused, with its
    // duration rounded to whole seconds.
    QTest::addColumn<double>("seconds");

    const QByteArray second(22050 * 2, '\x01');
    QTest::newRow("a second at 22 kHz") << riff(fmt(22050) + chunk("data", second)) << "" << 1.0;
    QTest::newRow("a list chunk of odd size first")
        << riff(chunk("LIST", "INFOabc") + fmt(22050) + chunk("data", second)) << "" << 1.0;
    QTest::newRow("0 bytes") << QByteArray() << "filen er tom" << 0.0;
    QTest::newRow("one byte") << QByteArray("R") << "filen er ikke en WAV-fil" << 0.0;
    QByteArray noise(5000, 0);
    // Seed 7 makes the noise the same on every run; 5000 / 4 = 1250 words are filled.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QTest::newRow("random bytes") << noise << "filen er ikke en WAV-fil" << 0.0;
    QTest::newRow("header only") << riff({}) << "filen har ingen formatdel" << 0.0;
    QTest::newRow("no data chunk") << riff(fmt(22050)) << "filen har ingen lyddata" << 0.0;
    QTest::newRow("data before format") << riff(chunk("data", second) + fmt(22050))
                                        << "lyddataene kommer før formatdelen" << 0.0;
    // 4294967280 declared bytes at 44100 bytes per second is about 97391.6 seconds, rounded to
    // 97392. The duration follows the claim, while the problem text names both sizes.
    QTest::newRow("4 GB declared in 2 KB") << riff(fmt(22050) + chunk("data", QByteArray(2000, 0), 0xFFFFFFF0))
                                           << "filen oppgir 4294967280 byte lyd, men har bare 2000" << 97392.0;
    QTest::newRow("100 Hz") << riff(fmt(100) + chunk("data", QByteArray(20000, 0)))
                            << "samplingsfrekvensen 100 Hz er utenfor 8000–96000 Hz" << 0.0;
    QTest::newRow("192 kHz") << riff(fmt(192000) + chunk("data", second))
                             << "samplingsfrekvensen 192000 Hz" << 0.0;
    QTest::newRow("61 seconds") << riff(fmt(8000, 1, 8) + chunk("data", QByteArray(8000 * 61, 0)))
                                << "lyden varer 61 sekunder" << 61.0;
    // Tag 0x55 is 85 in decimal, the number the message shows.
    QTest::newRow("MP3 in a WAV") << riff(fmt(22050, 1, 16, 0x55) + chunk("data", second))
                                  << "lydformatet 85 kan ikke spilles av" << 0.0;
    QTest::newRow("no channels") << riff(fmt(22050, 0) + chunk("data", second)) << "filen oppgir 0 lydkanaler"
                                 << 0.0;
    // A format chunk of 4 bytes, far short of the 16 that the fields need.
    QTest::newRow("short format chunk") << riff(chunk("fmt ", "abcd") + chunk("data", second))
                                        << "formatdelen er for kort" << 0.0;
}

void TestWavHeader::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QFETCH(double, seconds);
    // The buffer reads the fetched array in place.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const wav::Check check = wav::checkHeader(buffer);
    QVERIFY2(problem.isEmpty() ? check.problem.isEmpty() : check.problem.startsWith(problem), qPrintable(check.problem));
    QCOMPARE(check.ok(), problem.isEmpty());
    if (seconds > 0) {
        QVERIFY(check.format);
        QCOMPARE(qRound(check.format->seconds), qRound(seconds));
    }
    // Only the two 22 kHz one-second rows are playable; for both, the data runs to the very end of
    // the file.
    if (check.ok()) {
        QCOMPARE(check.format->sampleRate, 22050);
        QCOMPARE(check.format->dataSize, 44100);
        QCOMPARE(check.format->dataOffset + check.format->dataSize, bytes.size());
    }
}

// The player hands the device a copy cut to the format and the sound, so
// chunks it does not need, and bytes after the sound, are never loaded.
void TestWavHeader::playableKeepsOnlyFormatAndSound()
{
    const QByteArray sound(22050, '\x05');
    // A 5000-byte LIST chunk comes before the format chunk, and 3000 bytes follow the data chunk,
    // outside any chunk.
    QByteArray bytes = riff(chunk("LIST", QByteArray(5000, 'x')) + fmt(22050) + chunk("data", sound))
        + QByteArray(3000, '\x07');
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QString problem;
    QByteArray wave = wav::playable(buffer, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The copy must equal a file holding only these two chunks, with the RIFF length recomputed.
    QCOMPARE(wave, riff(fmt(22050) + chunk("data", sound)));

    QByteArray broken = riff(fmt(22050));
    QBuffer brokenBuffer(&broken);
    QVERIFY(brokenBuffer.open(QIODevice::ReadOnly));
    // With no data chunk the result is empty, and the reason is set through the pointer.
    QVERIFY(wav::playable(brokenBuffer, &problem).isEmpty());
    QCOMPARE(problem, QStringLiteral("filen har ingen lyddata"));
}

QTEST_APPLESS_MAIN(TestWavHeader)
#include "tst_wavheader.moc"
