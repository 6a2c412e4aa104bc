/*
 * Tests for content::decodeText, which turns raw bytes into lines plus flags, and
 * content::readTextLines, which reads a path and refuses non-regular files and files over
 * MaxTextFileSize. decodeText picks the encoding from a leading byte-order mark and falls back to
 * Windows-1252. It splits on CRLF, LF or a lone CR. It reports utf8WithoutBom and invalidBytes.
 * With limits, it also reports linesLeftOut and linesCut. Most cases are data-driven: each _data
 * slot adds rows that the slot of the same name fetches. Files are written into the shared m_dir.
 */
#include "content/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using content::TextEncoding;
using content::TextFile;

// Lets TextEncoding be a QTest column type, so QFETCH can read it back in decodes().
Q_DECLARE_METATYPE(TextEncoding)

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void flagsDoubtfulEncoding_data();
    void flagsDoubtfulEncoding();
    void refusesWhatIsNotAListFile();
    void keepsWhatTheLimitsAllow_data();
    void keepsWhatTheLimitsAllow();
    void readsUpToTheSizeLimit();

private:
    // One temporary directory for the whole test object, removed with it.
    // refusesWhatIsNotAListFile and readsUpToTheSizeLimit create their files here.
    QTemporaryDir m_dir;
};

// Every row here is expected to decode without either doubt flag. Rows without a mark are ASCII or
// bytes that are not valid UTF-8, so none is taken for UTF-8 saved without a mark.
void TestTextFile::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<TextEncoding>("encoding");

    const auto W = TextEncoding::Windows1252;
    QTest::newRow("1252 letters and euro")
            << QByteArray("bl\xE5\x62\xE6r;\xF8l;\x80") << QStringList{"blåbær;øl;€"} << W;
    QTest::newRow("CRLF") << QByteArray("a;b\r\nc\r\n") << QStringList{"a;b", "c"} << W;
    QTest::newRow("LF, no final break") << QByteArray("a\nc") << QStringList{"a", "c"} << W;
    QTest::newRow("lone CR") << QByteArray("a\rc\r") << QStringList{"a", "c"} << W;
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\n\nb") << QStringList{"a", "", "", "b"} << W;
    // A final break ends a line but does not start one. So a lone CRLF gives one empty line, while
    // an empty file gives no lines at all.
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""} << W;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << W;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF\x62l\xC3\xA5\r\n\xE2\x82\xAC")
                                    << QStringList{"blå", "€"} << TextEncoding::Utf8;
    // Only a mark at the very start of the data is taken as a byte-order mark. One at the start of
    // a later line stays in the text as U+FEFF.
    QTest::newRow("a mark at the start of a later line is kept")
            << QByteArray("\xEF\xBB\xBF" "a\r\n\xEF\xBB\xBF" "b") << QStringList{"a", QChar(0xFEFF) + QStringLiteral("b")} << TextEncoding::Utf8;
    // Two marks in a row at the start are both dropped, not just the first.
    QTest::newRow("a second mark at the start is dropped")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\nb") << QStringList{"a", "b"} << TextEncoding::Utf8;
    // The explicit length is needed because the data holds zero bytes. Without it QByteArray would
    // stop at the first NUL.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE\xE5\x00\r\x00\n\x00x\x00", 10)
                               << QStringList{"å", "x"} << TextEncoding::Utf16LE;
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\x00\xF8\x00\n\x20\xAC", 8)
                               << QStringList{"ø", "€"} << TextEncoding::Utf16BE;
}

void TestTextFile::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(TextEncoding, encoding);

    // No limits are passed here, unlike keepsWhatTheLimitsAllow, so every line is kept whole.
    const TextFile file = content::decodeText(bytes);
    QCOMPARE(file.lines, lines);
    QCOMPARE(file.encoding, encoding);
    QVERIFY(!file.utf8WithoutBom);
    QVERIFY(!file.invalidBytes);
}

void TestTextFile::flagsDoubtfulEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8WithoutBom");
    QTest::addColumn<bool>("invalidBytes");

    // Valid multi-byte UTF-8 with no mark sets utf8WithoutBom. The text is still decoded as
    // Windows-1252, which the check further down confirms.
    QTest::newRow("UTF-8 saved without BOM") << QByteArray("bl\xC3\xA5\n") << true << false;
    // Plain ASCII is valid UTF-8 too, yet it is not flagged.
    QTest::newRow("plain ASCII") << QByteArray("hus;hus.wmf;1\n") << false << false;
    // Length 17 is given because the data contains NUL bytes.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR\xFF", 17) << false << true;
    QTest::newRow("broken UTF-8 after BOM") << QByteArray("\xEF\xBB\xBF\x61\xC3") << false << true;
    // An odd number of bytes after a UTF-16 mark leaves a half code unit, which sets invalidBytes.
    QTest::newRow("odd UTF-16") << QByteArray("\xFF\xFE\x61\x00\x62", 5) << false << true;
    // The break falls inside a multi-byte sequence, so the sequence is incomplete and flagged
    // rather than silently joined across lines.
    QTest::newRow("UTF-8 cut by a line break") << QByteArray("\xEF\xBB\xBF\xC3\r\n\xA5") << false << true;
}

void TestTextFile::flagsDoubtfulEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8WithoutBom);
    QFETCH(bool, invalidBytes);

    const TextFile file = content::decodeText(bytes);
    QCOMPARE(file.utf8WithoutBom, utf8WithoutBom);
    QCOMPARE(file.invalidBytes, invalidBytes);
    if (utf8WithoutBom) // still read as the default code page
        QCOMPARE(file.lines, QStringList{"blÃ¥"});
}

// Four paths are refused: a missing file, a directory, a character device and a FIFO. Each error
// must name the path.
void TestTextFile::refusesWhatIsNotAListFile()
{
    // A FIFO with no writer: opening it as a plain file would wait for ever.
    const QString fifo = m_dir.filePath("fifo.txt");
    // mkfifo is POSIX, so this test needs a POSIX system.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QStringList paths = {m_dir.filePath("missing.txt"), m_dir.path(), "/dev/zero", fifo};
    for (const QString &path : paths) {
        QString error;
        QVERIFY2(!content::readTextLines(path, &error), qPrintable(path));
        QVERIFY2(error.contains(path), qPrintable(error));
        // The missing file's message is only required to contain the path. The three other kinds
        // must give exactly this text.
        if (path != paths.first())
            QCOMPARE(error, path + " er ikke en vanlig fil");
    }
}

// The limits {2, 3} keep at most two lines of at most three units each. With "a\n\n\nb\n", the
// lines are "a", "", "" and "b": two are kept and two are left out. In UTF-8, "ab" plus the two
// bytes of "å" would need 4, so the line stops at "ab". In UTF-16, "abcd" keeps "abc".
void TestTextFile::keepsWhatTheLimitsAllow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<int>("cut");

    QTest::newRow("within") << QByteArray("ab\ncd") << QStringList{"ab", "cd"} << 0 << 0;
    QTest::newRow("lines past the last kept") << QByteArray("a\n\n\nb\n") << QStringList{"a", ""} << 2 << 0;
    QTest::newRow("a long line cut") << QByteArray("abcdef\nab") << QStringList{"abc", "ab"} << 0 << 1;
    // Never cut inside a letter: "å" is two bytes in UTF-8.
    QTest::newRow("UTF-8 cut before a letter") << QByteArray("\xEF\xBB\xBF" "ab\xC3\xA5\xC3\xA5")
                                               << QStringList{"ab"} << 0 << 1;
    QTest::newRow("UTF-16 cut") << QByteArray("\xFF\xFE" "a\0b\0c\0d\0\n\0x\0", 14)
                                << QStringList{"abc", "x"} << 0 << 1;
}

void TestTextFile::keepsWhatTheLimitsAllow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(int, leftOut);
    QFETCH(int, cut);
    const TextFile file = content::decodeText(bytes, {2, 3});
    QCOMPARE(file.lines, lines);
    QCOMPARE(file.linesLeftOut, leftOut);
    QCOMPARE(file.linesCut, cut);
    // Cutting a line never splits a character, so none of these rows may set invalidBytes.
    QVERIFY(!file.invalidBytes);
}

// A file of exactly MaxTextFileSize bytes is read. One byte more makes readTextLines fail with an
// error that mentions the size.
void TestTextFile::readsUpToTheSizeLimit()
{
    const QString path = m_dir.filePath("big.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Lines long enough that the file's size, not the number of lines, is the limit.
    QByteArray line(255, 'a');
    line.append('\n');
    // Each line is 256 bytes: 255 letters plus LF. The size check on the next statement only holds
    // if MaxTextFileSize is a multiple of 256; otherwise the last write would overshoot.
    for (qint64 written = 0; written < content::MaxTextFileSize; written += line.size())
        file.write(line);
    file.close();
    QCOMPARE(file.size(), content::MaxTextFileSize);

    const auto lines = content::readTextLines(path);
    QVERIFY(lines);
    // Every line is 256 bytes, and the final LF adds no empty line, so the count is the size
    // divided by 256.
    QCOMPARE(lines->size(), content::MaxTextFileSize / 256);

    // Appending a single byte pushes the file one byte past the limit.
    QVERIFY(file.open(QIODevice::Append));
    file.write("b");
    file.close();
    QString error;
    QVERIFY(!content::readTextLines(path, &error));
    QVERIFY(error.contains("10 MB"));
}

// Creates no application object, since decoding and reading files need none.
QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
