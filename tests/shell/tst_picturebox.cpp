#include "shell/PictureBox.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The picture box draws its picture once for each size it takes; repaints
// reuse that image, so a slow picture costs its time once, not at every paint.
class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    void drawsOncePerSize();
};

void TestPictureBox::drawsOncePerSize()
{
    QTemporaryDir dir;
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = dir.filePath("rød.png");
    QVERIFY(red.save(path));

    PictureBox box;
    QVERIFY(box.load(path));
    box.resize(80, 40);
    QVERIFY(box.rendered().isNull()); // nothing drawn before the first paint
    const QImage shown = box.grab().toImage();
    QCOMPARE(box.rendered().size(), QSize(80, 40));
    QCOMPARE(QColor(shown.pixel(40, 20)), QColor(Qt::red));

    const qint64 first = box.rendered().cacheKey();
    box.grab();
    box.repaint();
    QCOMPARE(box.rendered().cacheKey(), first);

    box.resize(40, 20);
    box.grab();
    QCOMPARE(box.rendered().size(), QSize(40, 20));

    box.clear();
    QVERIFY(box.rendered().isNull());
    QVERIFY(QColor(box.grab().toImage().pixel(20, 10)) != QColor(Qt::red));
}

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
