// Loading pictures from files: the kind judged by content, the picture's own
// size, drawing, and refusing broken files. The metafiles were made by
// Inkscape and LibreOffice (see fixtures/README.md).

#include "Probes.h"
#include "support/HostilePictures.h"
#include "pictures/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using pictures::Picture;

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(FIXTURES "/") + name;
}

// Copies a file's bytes under another name.
QString copyAs(const QString &from, const QTemporaryDir &dir, const QString &name)
{
    // QFile::copy does not overwrite, so a copy left by an earlier row is removed first. On
    // failure the empty path makes load() return null, and the row fails there.
    const QString to = dir.filePath(name);
    QFile::remove(to);
    return QFile::copy(from, to) ? to : QString();
}

const QColor none(Qt::transparent);

} // namespace


class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void loadsByContent_data();
    void loadsByContent();
    void rasterByContent_data();
    void rasterByContent();
    void ownSize_data();
    void ownSize();
    void drawsFixture_data();
    void drawsFixture();
    void textDrawsInItsColour();
    void paintsIntoTarget();
    void brokenGivesNull_data();
    void brokenGivesNull();
    void hugePicturesStayBounded_data();
    void hugePicturesStayBounded();

private:
    // One temporary folder serves the whole test object, so rows that reuse a name overwrite each
    // other's files.
    QTemporaryDir m_dir;
};

void TestPicture::loadsByContent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("savedAs");

    QTest::newRow("placeable metafile named .png") << "inkscape-red.wmf" << "bilde.png";
    QTest::newRow("plain metafile named .jpg") << "plain-red.wmf" << "bilde.jpg";
    QTest::newRow("SVG named .wmf") << "circle-viewbox.svg" << "bilde.wmf";
    QTest::newRow("SVG with no extension") << "wide-attributes.svg" << "bilde";
}

void TestPicture::loadsByContent()
{
    QFETCH(QString, file);
    QFETCH(QString, savedAs);
    const Picture original = Picture::load(fixture(file));
    const Picture renamed = Picture::load(copyAs(fixture(file), m_dir, savedAs));
    QVERIFY(!original.isNull());
    QVERIFY(!renamed.isNull());
    // Equal sizes show the copy went through the same reader as the original, chosen by content
    // and not by name.
    QCOMPARE(renamed.size(), original.size());
}

void TestPicture::rasterByContent_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("savedAs");

    QTest::newRow("PNG named .wmf") << QByteArray("png") << "bilde.wmf";
    QTest::newRow("JPEG named .bmp") << QByteArray("jpeg") << "bilde.bmp";
    QTest::newRow("BMP named .svg") << QByteArray("bmp") << "bilde.svg";
}

void TestPicture::rasterByContent()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, savedAs);
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = m_dir.filePath(savedAs);
    // The format is named explicitly, so the suffix has no say in what the bytes are.
    QVERIFY(image.save(path, format.constData()));

    const Picture picture = Picture::load(path);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSizeF(30, 20));
    // At twice the size, the centre pixel must still be blue. matches() allows for small JPEG
    // colour shifts.
    QVERIFY(matches(picture.render(QSize(60, 40)).pixel(30, 20), Qt::blue));
}

void TestPicture::ownSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSizeF>("size");

    // Placeable: the frame at 96 pixels an inch (Inkscape 1200 units an inch,
    // LibreOffice 2540); plain: the window extent in its own units.
    QTest::newRow("Inkscape, wide") << "inkscape-red.wmf" << QSizeF(2499, 1249) * 0.08;
    QTest::newRow("Inkscape, tall") << "inkscape-tall.wmf" << QSizeF(749, 1499) * 0.08;
    QTest::newRow("LibreOffice") << "libreoffice-red.wmf" << QSizeF(4994, 2348) * 96 / 2540;
    // A plain file has no units an inch, so its window extent counts unscaled.
    QTest::newRow("plain metafile") << "plain-red.wmf" << QSizeF(4994, 2348);
    QTest::newRow("SVG with only a view box") << "circle-viewbox.svg" << QSizeF(36, 36);
    // The view box, 40 × 20, wins over the width and height attributes.
    QTest::newRow("SVG: the view box, not width and height") << "wide-attributes.svg" << QSizeF(40, 20);
}

void TestPicture::ownSize()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, size);
    QCOMPARE(Picture::load(fixture(file)).size(), size);
}

void TestPicture::drawsFixture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<Probe>>("probes");

    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0), yellow(255, 255, 0),
            white(Qt::white), black(Qt::black);
    QTest::newRow("Inkscape rectangle") << "inkscape-red.wmf" << QSize(200, 100)
            << QList<Probe> { { { 100, 50 }, red }, { { 50, 25 }, black }, { { 10, 10 }, none } };
    QTest::newRow("Inkscape ellipse and polyline") << "inkscape-tall.wmf" << QSize(60, 120)
            << QList<Probe> { { { 30, 80 }, green }, { { 30, 5 }, blue }, { { 2, 118 }, none } };
    QTest::newRow("Inkscape shape with a hole") << "inkscape-evenodd.wmf" << QSize(160, 80)
            << QList<Probe> { { { 5, 5 }, yellow }, { { 40, 30 }, blue }, { { 40, 55 }, yellow } };
    QTest::newRow("LibreOffice rectangle") << "libreoffice-red.wmf" << QSize(200, 94)
            << QList<Probe> { { { 100, 47 }, red }, { { 10, 10 }, none } };
    QTest::newRow("plain metafile") << "plain-red.wmf" << QSize(200, 94)
            << QList<Probe> { { { 100, 47 }, red }, { { 10, 10 }, none } };
    QTest::newRow("LibreOffice bitmap") << "libreoffice-bitmap.wmf" << QSize(100, 100)
            << QList<Probe> { { { 10, 50 }, red }, { { 35, 50 }, blue }, { { 65, 50 }, yellow },
                              { { 3, 3 }, none } };
    QTest::newRow("SVG view box") << "circle-viewbox.svg" << QSize(72, 72)
            << QList<Probe> { { { 36, 36 }, QColor(0xDD, 0x2E, 0x44) }, { { 2, 2 }, none } };
    QTest::newRow("SVG stretched by its view box") << "wide-attributes.svg" << QSize(80, 40)
            << QList<Probe> { { { 20, 20 }, blue }, { { 60, 20 }, none } };
    QTest::newRow("saves nested past the kept levels") << "deep-save-restore.wmf" << QSize(100, 100)
            << QList<Probe> { { { 50, 50 }, red } };
    QTest::newRow("bitmap claiming a huge size") << "hostile-huge-bitmap.wmf" << QSize(100, 100)
            << QList<Probe> { { { 50, 50 }, white } };
    QTest::newRow("objects that were never created") << "hostile-object-indices.wmf" << QSize(100, 100)
            << QList<Probe> { { { 50, 50 }, white } };
}

void TestPicture::drawsFixture()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QList<Probe>, probes);
    const Picture picture = Picture::load(fixture(file));
    QVERIFY(!picture.isNull());
    // render() fills the whole image of the row's size, so probes are in image pixels.
    const QImage image = picture.render(size);
    VERIFY_PROBES(image, probes);
}

void TestPicture::textDrawsInItsColour()
{
    // "Blåbær" in blue on white, written by LibreOffice as text, not as outlines.
    const QImage image = Picture::load(fixture("libreoffice-text.wmf")).render(QSize(400, 188));
    // Counts pixels near pure blue. More than 2000 of 75 200 holds only if the text itself was
    // drawn.
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blue += matches(image.pixel(x, y), QColor(0, 0, 255));
    QVERIFY2(blue > 2000, qPrintable(QString::number(blue)));
}

void TestPicture::paintsIntoTarget()
{
    const Picture picture = Picture::load(fixture("inkscape-red.wmf"));
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(50, 0);
    // The translation applies to the target too, putting the picture at 100..200 × 100..150. (150,
    // 125) is its middle, and the next two probes lie above and left of it.
    picture.paint(painter, QRectF(50, 100, 100, 50)); // in device pixels: 100..200 × 100..150
    painter.end();
    QVERIFY(matches(image.pixel(150, 125), QColor(255, 0, 0)));
    QVERIFY(matches(image.pixel(150, 90), none));
    QVERIFY(matches(image.pixel(75, 125), none));
    QVERIFY(matches(image.pixel(110, 105), none)); // the frame's empty margin
}

void TestPicture::brokenGivesNull_data()
{
    QTest::addColumn<QString>("path");

    for (const char *name : { "broken-truncated.wmf", "broken-huge-count.wmf",
                              "broken-zero-size.wmf", "broken-record-past-end.wmf",
                              "broken-polypolygon-counts.wmf", "broken-header-only.wmf" })
        QTest::newRow(name) << fixture(name);
    QTest::newRow("missing file") << fixture("finnes-ikke.wmf");
    QTest::newRow("a folder") << QStringLiteral(FIXTURES);
    // Opening these as files would wait for a writer or read without end.
    const QString fifo = m_dir.filePath("fifo.svg");
    // mkfifo returns 0 on success; elsewhere the row is simply not added.
    if (mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0)
        QTest::newRow("a FIFO with no writer") << fifo;
    QTest::newRow("a device") << QStringLiteral("/dev/zero");

    // Returns the written path, or an empty path if writing failed, which load() must also refuse.
    auto write = [this](const QString &name, const QByteArray &bytes) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    };
    QTest::newRow("empty file") << write("tom.wmf", {});
    QTest::newRow("text file") << write("tekst.wmf", "Dette er ikke et bilde.\r\n");
    QTest::newRow("SVG that is not well-formed") << write("brutt.svg", "<svg viewBox='0 0 1 1'><rect");
    // The length is given because the literal holds zero bytes that would otherwise end it early.
    QTest::newRow("truncated PNG") << write("kort.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
}

void TestPicture::brokenGivesNull()
{
    QFETCH(QString, path);
    QString problem;
    const Picture picture = Picture::load(path, &problem);
    QVERIFY(picture.isNull());
    QVERIFY(!problem.isEmpty());
    // Folders, FIFOs and devices exist but are not plain files and must give this one message. The
    // missing file fails exists() and skips the check.
    if (!QFileInfo(path).isFile() && QFileInfo::exists(path))
        QCOMPARE(problem, "er ikke en vanlig fil");
    QVERIFY(picture.size().isEmpty());
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Painting a null picture must leave the image untouched.
    picture.paint(painter, QRectF(0, 0, 10, 10));
    painter.end();
    QVERIFY(matches(image.pixel(5, 5), none));
}

// Pictures that would take far more memory than the screen can show: a
// raster picture of more than a 4K screen's pixels is read smaller where the
// decoder does that cheaply (JPEG) and is otherwise refused, never decoded
// whole to a hundred megabytes and more. An SVG that expands entities
// without end is refused.
void TestPicture::hugePicturesStayBounded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");

    QTest::newRow("20000 x 20000, one bit a pixel, whole") << testpictures::blackPng(20000, 20000, 1, 20000) << false;
    QTest::newRow("20000 x 20000 RGBA, data cut short") << testpictures::blackPng(20000, 20000, 32, 10) << false;
    QTest::newRow("5000 x 5000 grey, whole") << testpictures::blackPng(5000, 5000, 8, 5000) << false;
    QTest::newRow("1000 x 1000 grey: an ordinary picture") << testpictures::blackPng(1000, 1000, 8, 1000) << true;

    QImage photo(6000, 4000, QImage::Format_Grayscale8); // a photo from a camera
    photo.fill(0);
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    photo.save(&jpeg, "jpeg", 50);
    // 24 million pixels, yet shown, because JPEG can be read at a fraction of its size.
    QTest::newRow("6000 x 4000 JPEG") << jpeg.data() << true;
    // Even at an eighth 3750 x 3750: refused before anything is decoded.
    QTest::newRow("291 bytes claiming 30000 x 30000") << testpictures::lyingJpeg(30000, 30000) << false;
    // 12 million pixels, and PNG offers no cheap smaller reading, so the picture is refused.
    QTest::newRow("4000 x 3000 PNG: more than a screen") << testpictures::blackPng(4000, 3000, 8, 3000) << false;

    QTest::newRow("SVG with entity expansion") << testpictures::entityExpansionSvg() << false;
}

void TestPicture::hugePicturesStayBounded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QString problem;
    const Picture picture = Picture::fromData(bytes, &problem);
    QCOMPARE(!picture.isNull(), shown);
    if (!shown) {
        // One message that says what is wrong, from the header where it tells.
        if (!bytes.contains("<svg"))
            QVERIFY2(problem.contains("for stort til å vises"), qPrintable(problem));
        return;
    }
    const QSizeF size = picture.size();
    // Whatever was read must fit within MaxPixels.
    QVERIFY2(size.width() * size.height() <= Picture::MaxPixels,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    const bool square = bytes.startsWith("\x89PNG");
    // Of the shown rows, the PNG is 1000 × 1000 and the JPEG 6000 × 4000, a ratio of 1.5.
    QCOMPARE(qRound(size.width() / size.height() * 100), square ? 100 : 150); // proportions kept
    // The middle of a 30 × 20 rendering must be black, so the reduced reading still holds the
    // picture.
    QVERIFY(matches(picture.render(QSize(30, 20)).pixel(15, 10), Qt::black));
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
