/*
 * Checks ClockFace, which draws an analog dial into an image and redraws its hands on each
 * setTime. The tests fix the exact hand end points for chosen times and sides. They also check the
 * bare face drawn before any time is set and the rectangle setTime reports as changed. Moving
 * hands must leave no stray pixels compared with a face redrawn from scratch, and the filled hands
 * must match lines a QPainter round-capped pen draws, within a pixel. hands() is read after each
 * setTime; drawFace() puts the image back to the bare face with every hand at the centre.
 */
#include "clock/ClockFace.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using kv::ClockFace;
using kv::FaceStyle;

namespace {

// One clock reading, passed field by field to setTime; withSeconds is its fourth argument, false
// in the rows after the live clock stops.
struct Time {
    int hour, minute, second;
    bool withSeconds;
};

// The pixels where two images differ, as one bounding rectangle (empty when equal).
QRect differences(const QImage &a, const QImage &b)
{
    // Scans every pixel of a and reads b at the same point, so b must be at least as large as a;
    // all differing pixels are united into one box, so two far-apart changes give one large
    // rectangle.
    QRect diff;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                diff |= QRect(x, y, 1, 1);
    return diff;
}

// Maps a data-row name to a face style; any other name, "analog" included, falls back to the
// analog clock at factor 1.0.
FaceStyle styleNamed(const QString &name)
{
    if (name == u"choice")
        return FaceStyle::choiceClock();
    if (name == u"setting")
        return FaceStyle::settingClock(1.8);
    return FaceStyle::analogClock(1.0);
}

} // namespace

// Registers Time with the meta-type system so it can serve as a QTest data column, alone and
// inside QList<Time>.
Q_DECLARE_METATYPE(Time)

class ClockFaceTest : public QObject
{
    Q_OBJECT

private slots:
    void handEnds_data();
    void handEnds();
    void faceWithoutHands();
    void handsMoveOnlyInTheirRectangle_data();
    void handsMoveOnlyInTheirRectangle();
    void handsLeaveNoTrace_data();
    void handsLeaveNoTrace();
    void handsLookAsAPenDrawsThem_data();
    void handsLookAsAPenDrawsThem();
};

// Each expected end is the centre plus hand length times the hand's direction, rounded to whole
// pixels, with y growing downwards. At 6:15 on side 301 the hour hand is 7.5 degrees past 6: x =
// 150 - 78.26 × sin 7.5° ≈ 139.8 and y = 150 + 78.26 × cos 7.5° ≈ 227.6, giving (140, 228).
void ClockFaceTest::handEnds_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<Time>("time");
    QTest::addColumn<QPoint>("hour");
    QTest::addColumn<QPoint>("minute");
    QTest::addColumn<QPoint>("second");

    // Side 400: centre (200, 200), hands 104, 136 and 144 pixels long.
    QTest::newRow("3:00:30") << 400 << Time{3, 0, 30, true}
                             << QPoint(304, 200) << QPoint(200, 64) << QPoint(200, 344);
    // The hour hand 10 degrees past 3: (cos, sin) x 104 = (102.4, 18.1); minute hand at 30 degrees.
    QTest::newRow("3:20:00") << 400 << Time{3, 20, 0, true}
                             << QPoint(302, 218) << QPoint(318, 268) << QPoint(200, 56);
    // At 0:00:45 hour and minute hands both point to 12, the hour hand shorter (200 - 104 = 96),
    // and the second hand points left to 45 seconds, 200 - 144 = 56.
    QTest::newRow("0:00:45") << 400 << Time{0, 0, 45, true}
                             << QPoint(200, 96) << QPoint(200, 64) << QPoint(56, 200);
    // 22.5 degrees past 9: (-96.1, -39.8).
    QTest::newRow("21:45:00") << 400 << Time{21, 45, 0, true}
                              << QPoint(104, 160) << QPoint(64, 200) << QPoint(200, 56);
    // Side 301: centre (150, 150) by integer division; hands 78.26, 102.34 and 108.36 pixels.
    QTest::newRow("6:15, odd side") << 301 << Time{6, 15, 0, true}
                                    << QPoint(140, 228) << QPoint(252, 150) << QPoint(150, 42);
}

void ClockFaceTest::handEnds()
{
    QFETCH(int, side);
    QFETCH(Time, time);
    QFETCH(QPoint, hour);
    QFETCH(QPoint, minute);
    QFETCH(QPoint, second);

    // The analog style at factor 1.0 is the one whose hand lengths the data rows assume; Hands
    // compares all three ends in one step.
    ClockFace face(QSize(side, side), FaceStyle::analogClock(1.0));
    face.setTime(time.hour, time.minute, time.second, time.withSeconds);
    QCOMPARE(face.hands(), (ClockFace::Hands{hour, minute, second}));
}

// Before any setTime every hand end sits at the centre, which is how a face with no hands drawn
// reports itself; the face is yellow, rimmed in blue, with black minute marks.
void ClockFaceTest::faceWithoutHands()
{
    ClockFace face(QSize(400, 400), FaceStyle::analogClock(1.0));
    const QImage &image = face.image();
    QCOMPARE(face.hands(), (ClockFace::Hands{{200, 200}, {200, 200}, {200, 200}}));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(200, 200), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(200, 3), QColor(Qt::blue)); // the rim at 12 o'clock
    QCOMPARE(image.pixelColor(200, 396), QColor(Qt::blue));
    // The minute mark one minute past 12: the point (216, 49), outlined from (215, 48) to (216, 49).
    QCOMPARE(image.pixelColor(215, 48), QColor(Qt::black));
    QCOMPARE(image.pixelColor(216, 49), QColor(Qt::black));
    QCOMPARE(image.pixelColor(217, 50), QColor(Qt::yellow));

    // A time and a new face: the hands are gone again.
    const QImage bare = image.copy();
    // Setting a time must change the image, and drawFace() must then restore it pixel for pixel to
    // the bare copy and reset all hands, so no hand from the earlier time survives a redraw.
    face.setTime(10, 10, 30, true);
    QVERIFY(face.image() != bare);
    face.drawFace();
    QCOMPARE(face.image(), bare);
    QCOMPARE(face.hands(), (ClockFace::Hands{{200, 200}, {200, 200}, {200, 200}}));
}

// The last row switches from a time with seconds to one without, so the second hand's end moves as
// well as the hour and minute hands.
void ClockFaceTest::handsMoveOnlyInTheirRectangle_data()
{
    QTest::addColumn<Time>("from");
    QTest::addColumn<Time>("to");
    QTest::newRow("the same second") << Time{10, 10, 30, true} << Time{10, 10, 30, true};
    QTest::newRow("a second on") << Time{10, 10, 30, true} << Time{10, 10, 31, true};
    QTest::newRow("a new minute") << Time{10, 10, 59, true} << Time{10, 11, 0, true};
    QTest::newRow("live clock stopped") << Time{16, 42, 7, true} << Time{4, 45, 0, false};
}

// A tick draws only inside the rectangle it returns, which covers the hands that moved.
void ClockFaceTest::handsMoveOnlyInTheirRectangle()
{
    QFETCH(Time, from);
    QFETCH(Time, to);

    ClockFace face(QSize(400, 400), FaceStyle::analogClock(1.0));
    face.setTime(from.hour, from.minute, from.second, from.withSeconds);
    const QImage before = face.image().copy();
    const ClockFace::Hands oldHands = face.hands();
    // setTime returns the rectangle it repainted; when no hand end moves, as in the same-second
    // row, both that rectangle and the pixel difference must be empty.
    const QRect changed = face.setTime(to.hour, to.minute, to.second, to.withSeconds);
    const ClockFace::Hands newHands = face.hands();

    const QRect diff = differences(before, face.image());
    if (oldHands == newHands) {
        QCOMPARE(diff, QRect());
        QCOMPARE(changed, QRect());
        return;
    }
    QVERIFY(!diff.isEmpty());
    // The rectangle must hold every changed pixel and both the old and the new end of each hand
    // that moved, since erasing the old hand and drawing the new one both happen inside it.
    QVERIFY2(changed.contains(diff), "changed pixels reach outside the returned rectangle");
    const std::pair<QPoint, QPoint> moves[] = {{oldHands.hour, newHands.hour},
                                               {oldHands.minute, newHands.minute},
                                               {oldHands.second, newHands.second}};
    for (const auto &[from, to] : moves)
        QVERIFY(from == to || (changed.contains(from) && changed.contains(to)));
    // Far less than the face: three short lines out, three in.
    QVERIFY(changed.width() * changed.height() < 400 * 400 / 2);
}

// Each row gives a style, a side and a sequence of times that handsLeaveNoTrace replays, comparing
// after every step.
void ClockFaceTest::handsLeaveNoTrace_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<Time>>("times");

    // From 11:59:00 to 11:59:59 one second at a time, then 0:00:00, so all three hands pass 12 at
    // the last step.
    const QList<Time> liveMinute = [] {
        QList<Time> times;
        for (int s = 0; s < 60; ++s)
            times.append({11, 59, s, true});
        times.append({0, 0, 0, true});
        return times;
    }();
    // Starts at 14:37:12 with seconds, then every 5 minutes without them; the hour is 2 + (37 + m)
    // / 60, so m = 0 gives 2:37 and m = 720 gives 14:37, one full turn back to the starting
    // position on a 12-hour dial.
    const QList<Time> sweep = [] {
        QList<Time> times{{14, 37, 12, true}};
        for (int m = 0; m <= 12 * 60; m += 5)
            times.append({2 + (37 + m) / 60, (37 + m) % 60, 0, false});
        return times;
    }();

    QTest::newRow("analog, live minute") << "analog" << 315 << liveMinute;
    QTest::newRow("analog, sweep") << "analog" << 400 << sweep;
    // So small that the second hand reaches the marks: erasing it must not wipe them.
    QTest::newRow("analog, hands over the marks") << "analog" << 100 << liveMinute;
    // The choice and setting styles replay the same sweep at other sides; setting is built with
    // factor 1.8.
    QTest::newRow("choice, sweep") << "choice" << 120 << sweep;
    QTest::newRow("setting, sweep") << "setting" << 328 << sweep;
}

// However the hands have moved, the image is the bare face with only the current hands on it.
void ClockFaceTest::handsLeaveNoTrace()
{
    QFETCH(QString, style);
    QFETCH(int, side);
    QFETCH(QList<Time>, times);

    // moved is only ever changed by setTime; fresh is redrawn bare with drawFace() before every
    // time, so it shows the image with no history behind it.
    ClockFace moved(QSize(side, side), styleNamed(style));
    ClockFace fresh(QSize(side, side), styleNamed(style));
    for (const Time &t : times) {
        moved.setTime(t.hour, t.minute, t.second, t.withSeconds);
        fresh.drawFace();
        fresh.setTime(t.hour, t.minute, t.second, t.withSeconds);
        // On a mismatch the message gives the time and the bounding box of the differing pixels.
        if (moved.image() != fresh.image())
            QFAIL(qPrintable(QStringLiteral("traces at %1:%2:%3 in %4")
                                 .arg(t.hour).arg(t.minute).arg(t.second)
                                 .arg(QDebug::toString(differences(moved.image(), fresh.image())))));
    }
}

// Odd sides put the centre at side / 2 rounded down, the same point the reference lines start
// from.
void ClockFaceTest::handsLookAsAPenDrawsThem_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("side");
    QTest::newRow("analog") << "analog" << 401;
    QTest::newRow("choice") << "choice" << 153;
    QTest::newRow("setting, wide hands") << "setting" << 328;
}

// The face fills its hands itself; they are the lines a round-capped pen draws, up to
// single pixels along their edges (a thin pen ends a pixel further on).
void ClockFaceTest::handsLookAsAPenDrawsThem()
{
    QFETCH(QString, style);
    QFETCH(int, side);
    const FaceStyle look = styleNamed(style);
    ClockFace face(QSize(side, side), look);
    const QImage bare = face.image();
    // Same point hands() reports for a hand not drawn, so a hand whose end equals it gets no
    // reference line.
    const QPoint centre(side / 2, side / 2);
    for (int minutes = 0; minutes < 12 * 60; minutes += 7) {
        // Steps 7 minutes at a time through 12 hours, 103 readings; the second is set to the
        // minute value so the second hand also travels round the dial.
        face.setTime(minutes / 60, minutes % 60, minutes % 60, true);
        // The reference starts as a copy of the bare face and gets each hand as a black line of
        // the style's width.
        QImage pen = bare;
        QPainter painter(&pen);
        const ClockFace::Hands &hands = face.hands();
        const std::pair<QPoint, int> lines[] = {{hands.hour, look.hourHand.width},
                                                {hands.minute, look.minuteHand.width},
                                                {hands.second, look.secondHand ? look.secondHand->width : 1}};
        for (const auto &[end, width] : lines) {
            if (end == centre)
                continue;
            painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(centre, end);
        }
        painter.end();
        // handPixels counts pixels the reference changed from the bare face, differing those where
        // face and reference disagree, far those of them with no black pixel in the other image
        // within one pixel; 1000 hand pixels allow at most 50 differing.
        int handPixels = 0, differing = 0, far = 0;
        // Returns false outside the image, so the 3×3 neighbour check at the border reads nothing
        // out of range.
        const auto black = [](const QImage &image, int x, int y) {
            return image.rect().contains(x, y) && image.pixel(x, y) == qRgb(0, 0, 0);
        };
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                handPixels += pen.pixel(x, y) != bare.pixel(x, y);
                if (face.image().pixel(x, y) == pen.pixel(x, y))
                    continue;
                ++differing;
                // A pixel only one of the two drew must touch a pixel the other drew.
                const QImage &other = black(face.image(), x, y) ? pen : face.image();
                bool touches = false;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        touches = touches || black(other, x + i, y + j);
                far += !touches;
            }
        const QString at = QStringLiteral("at %1:%2").arg(minutes / 60).arg(minutes % 60);
        QVERIFY2(far == 0, qPrintable(at));
        QVERIFY2(differing * 20 <= handPixels, qPrintable(at)); // 5 %: a pen a pixel wider differs by a third

    }
}

QTEST_MAIN(ClockFaceTest)
#include "tst_clockface.moc"
