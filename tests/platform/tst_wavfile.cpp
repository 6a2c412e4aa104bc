/*
 * Feeds in-memory WAV files through WavFile::read and compares the error text it sets with the
 * expected one, or its absence. Each file is built with a fixed layout: a 16-byte PCM format
 * chunk, a small LIST chunk, then the data chunk. The data size the file declares can differ from
 * what it holds. One test checks that an oversized declared length is cut to the bytes actually
 * present, and that both size fields of the copy returned in `wave` agree with that.
 */
#include "platform/WavFile.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

// WAV headers measured against what the file really holds.
class TestWavFile : public QObject {
    Q_OBJECT

private slots:
    void checksTheHeader_data();
    void checksTheHeader();
    void cutsDataToWhatTheFileHolds();
};

namespace {

// Writes the value as 4 little-endian bytes, the byte order WAV size and format fields use.
QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

QByteArray le16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}

// A PCM file of `bytes` bytes of sound whose data chunk claims `declared`.
QByteArray wave(int rate, int channels, int bits, qint64 bytes, qint64 declared = -1)
{
    // Bytes per frame: for example, 2 channels of 16 bits give 4.
    const int block = channels * bits / 8;
    const QByteArray fmt = le16(1) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * block))
                           + le16(quint16(block)) + le16(quint16(bits));
    // The sound bytes are all 0x10; only their count matters to these checks.
    const QByteArray data(bytes, '\x10');
    // `declared` below zero means the data chunk states its true length; otherwise it states
    // `declared`, whatever the file holds.
    return "RIFF" + le32(quint32(4 + 24 + 8 + bytes)) + "WAVE" + "fmt " + le32(16) + fmt + "LIST" + le32(4)
           + "INFO" + "data" + le32(quint32(declared < 0 ? bytes : declared)) + data;
}

// Serves the bytes to WavFile::read through a read-only QBuffer, so no file is touched.
std::optional<WavFile> readBytes(const QByteArray &bytes, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return WavFile::read(buffer, error);
}

} // namespace

void TestWavFile::checksTheHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // empty: usable

    // 22050 bytes of 16-bit mono are 11025 frames, which is half a second.
    QTest::newRow("half a second, 22 kHz") << wave(22050, 1, 16, 22050) << QString();
    QTest::newRow("a minute, 8 kHz") << wave(8000, 1, 8, 60 * 8000) << QString();
    QTest::newRow("96 kHz stereo") << wave(96000, 2, 16, 96000 * 4) << QString();
    // At 8 kHz and 8 bits one second is 8000 bytes, so 61 × 8000 bytes is 61 seconds, one second
    // over the limit that the 60-second row still passes.
    QTest::newRow("over a minute") << wave(8000, 1, 8, 61 * 8000) << "Lyden varer 61 sekunder; den kan vare høyst ett minutt.";
    QTest::newRow("100 Hz") << wave(100, 1, 8, 20000)
                            << "Samplingsfrekvensen er 100 Hz; den må være mellom 8000 og 96000 Hz.";
    QTest::newRow("192 kHz") << wave(192000, 1, 16, 1000)
                             << "Samplingsfrekvensen er 192000 Hz; den må være mellom 8000 og 96000 Hz.";
    QTest::newRow("empty file") << QByteArray() << "Filen er ikke en WAV-fil.";
    QTest::newRow("random bytes") << QByteArray("\x01\x02junk and more junk", 20) << "Filen er ikke en WAV-fil.";
    QTest::newRow("no sound") << wave(22050, 1, 16, 0) << "WAV-filen har ingen lyd.";
    // A RIFF/WAVE header followed at once by a data chunk, with no format chunk at all.
    QTest::newRow("no format") << QByteArray("RIFF\x10\0\0\0WAVEdata\x04\0\0\0abcd", 24)
                               << "WAV-filen har ingen gyldig formatbeskrivelse.";
    // Zero channels also make the block size and the byte rate zero.
    QTest::newRow("no channels") << wave(22050, 0, 16, 100) << "WAV-filens formatbeskrivelse er skadet.";
}

void TestWavFile::checksTheHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString why;
    const std::optional<WavFile> wav = readBytes(bytes, &why);
    // The exact message is compared, and an empty message must mean a file was returned.
    QCOMPARE(why, error);
    QCOMPARE(wav.has_value(), error.isEmpty());
}

// 2 KB of sound claiming 4 GB: read as the 2 KB it is, never as what it claims.
void TestWavFile::cutsDataToWhatTheFileHolds()
{
    QString why;
    // 2048 bytes are present while the data chunk claims 0xFFFFFFF0.
    const std::optional<WavFile> wav = readBytes(wave(22050, 1, 16, 2048, 0xFFFFFFF0), &why);
    QVERIFY2(wav, qPrintable(why));
    // 2048 bytes of 16-bit mono are 1024 frames, so 1024 / 22050 seconds.
    QCOMPARE(wav->seconds, 1024.0 / 22050);
    const qsizetype data = wav->wave.indexOf("data");
    QVERIFY(data > 0);
    QCOMPARE(qFromLittleEndian<quint32>(wav->wave.constData() + data + 4), 2048u);
    // The copy ends right after the 8-byte data header and the 2048 real bytes.
    QCOMPARE(wav->wave.size(), data + 8 + 2048);
    // The RIFF size field counts everything after its own 8 bytes, so it must equal the copy's
    // size minus 8.
    QCOMPARE(qFromLittleEndian<quint32>(wav->wave.constData() + 4), quint32(wav->wave.size() - 8));
}

QTEST_GUILESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"
