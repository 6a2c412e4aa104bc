#pragma once

// Checking drawn pictures a few pixels at a time: each probe names a point
// and the colour expected there, or transparent for "nothing drawn".

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QPoint>
#include <QTest>

struct Probe
{
    QPoint at;
    QColor colour; // transparent: nothing drawn there
};
Q_DECLARE_METATYPE(Probe)

// Close enough to the expected colour, allowing for antialiasing.
inline bool matches(QRgb pixel, const QColor &expected)
{
    if (expected.alpha() == 0)
        return qAlpha(pixel) < 20;
    return qAlpha(pixel) > 230 && qAbs(qRed(pixel) - expected.red()) < 40
            && qAbs(qGreen(pixel) - expected.green()) < 40
            && qAbs(qBlue(pixel) - expected.blue()) < 40;
}

// Fails the test at the first probe that does not match.
#define VERIFY_PROBES(image, probes)                                                               \
    do {                                                                                           \
        for (const Probe &probe : probes) {                                                        \
            const QRgb pixel = (image).pixel(probe.at);                                            \
            if (!matches(pixel, probe.colour))                                                     \
                QFAIL(qPrintable(QStringLiteral("at (%1, %2): got #%3, expected %4")               \
                                         .arg(probe.at.x()).arg(probe.at.y())                      \
                                         .arg(pixel, 8, 16, QLatin1Char('0'))                      \
                                         .arg(probe.colour.name(QColor::HexArgb))));               \
        }                                                                                          \
    } while (false)
