// A 3840 × 2160 screen at 200 % (QT_SCALE_FACTOR=2, see CMakeLists.txt).
// Screen sizes are device-independent pixels: the program lays every window
// out for a 1920 × 1080 screen and Qt draws it at the full resolution. Each
// window must look as it does at 1920 × 1080, and its text, pictures, dots,
// clock faces and button glyphs must be drawn at the screen's resolution, not
// enlarged from pictures of layout pixels.

#include "Monkey.h"
#include "Settle.h"

#include "clock/FaceView.h"
#include "shell/ExerciseWindow.h"
#include "shell/Tasks.h"
#include "shell/Widgets.h"

#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QTest>

namespace {

const QSize Logical(1920, 1080);

// The share of pixels in which two images of one size differ by more than a
// quarter of the scale in some colour.
double differing(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (std::abs(qRed(p[col]) - qRed(q[col])) > 64 || std::abs(qGreen(p[col]) - qGreen(q[col])) > 64
                || std::abs(qBlue(p[col]) - qBlue(q[col])) > 64)
                ++count;
    }
    return double(count) / (qint64(x.width()) * x.height());
}

// The widget drawn on a plain image of its layout size, one pixel a pixel.
QImage plain(QWidget *w)
{
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

// Whether the picture a widget shows is of the screen's resolution, not of
// layout pixels that the screen enlarges: a label's picture (dots, theme
// pictures, the pencil) and a clock face.
bool drawnAtScreenResolution(const QWidget *w, qreal ratio)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().devicePixelRatio() == ratio;
    if (auto *face = qobject_cast<const FaceView *>(w))
        return face->face().image().size() == w->size() * ratio;
    return false;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void theScreenIsInDeviceIndependentPixels();
    void windowsLookAsAt1920x1080AndSharp();
    void glyphsAreDrawnAtTheScreensResolution();
};

void TestHighDpi::theScreenIsInDeviceIndependentPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), 2.0);
    QCOMPARE(screen->size(), Logical); // what the program lays its windows out for
}

void TestHighDpi::windowsLookAsAt1920x1080AndSharp()
{
    Program p(QGuiApplication::primaryScreen()->size());
    const QString content = QStringLiteral(DEFAULT_CONTENT);
    if (content.isEmpty() || !QFileInfo(content).isDir())
        QSKIP("the default content folder is not built");
    copyContent(content, p);

    QList<QWidget *> windows{p.main.get()};
    for (int theme = 0; theme < tasks::themeCount; ++theme)
        for (int index = 0; index < tasks::tasksPerTheme; ++index)
            windows.append(p.main->exercise(tasks::tag(theme, index)));

    QStringList faults;
    QSet<QByteArray> pictureKinds;
    for (QWidget *w : windows) {
        const QString name = QString::fromLatin1(w->metaObject()->className());
        if (auto *exercise = qobject_cast<ExerciseWindow *>(w))
            exercise->open();
        else
            showOverScreen(w, Logical, true);
        settle(w);

        // The same picture: the screen's, reduced to 1920 × 1080, is the plain one.
        const QImage screen = w->grab().toImage();
        if (screen.size() != Logical * 2) {
            faults << name + QStringLiteral(": drawn at %1x%2").arg(screen.width()).arg(screen.height());
            continue;
        }
        const QImage reduced = screen.scaled(Logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (const double share = differing(reduced, plain(w)); share > 0.01)
            faults << name + QStringLiteral(": %1 % of the picture differs from 1920 x 1080").arg(100 * share);

        // Pictures and the digital display draw at the screen's resolution as
        // they paint; labels and clock faces show pictures made beforehand.
        for (QWidget *picture : w->findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(picture);
            if (!picture->isVisible() || !(qobject_cast<FaceView *>(picture) || (label && !label->pixmap().isNull())))
                continue;
            pictureKinds.insert(picture->metaObject()->className());
            if (!drawnAtScreenResolution(picture, 2))
                faults << name + QStringLiteral(": a %1 of %2x%3 shows a picture of layout pixels, enlarged")
                                     .arg(QLatin1String(picture->metaObject()->className()))
                                     .arg(picture->width())
                                     .arg(picture->height());
        }
        if (w != p.main.get())
            w->close();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Every kind of picture was looked at.
    for (const char *kind : {"QLabel", "FaceView"})
        QVERIFY2(pictureKinds.contains(kind), kind);
}

void TestHighDpi::glyphsAreDrawnAtTheScreensResolution()
{
    Program p(QGuiApplication::primaryScreen()->size());
    ExerciseWindow *w = p.main->exercise(30);
    w->open();
    for (QPushButton *button : {w->Lukk, w->Skriv, w->Neste}) {
        const QPixmap shown = button->icon().pixmap(button->iconSize(), 2.0);
        QCOMPARE(shown.size(), button->iconSize() * 2);
        const QImage enlarged = button->icon().pixmap(button->iconSize(), 1.0).toImage().scaled(shown.size());
        QVERIFY2(differing(shown.toImage(), enlarged) > 0.01, qPrintable(button->text()));
    }
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
