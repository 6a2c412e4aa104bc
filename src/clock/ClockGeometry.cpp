/*
 * Turns clock times and angles into pixel points on a face, rounding through kv::round.
 */
#include "clock/ClockGeometry.h"

#include "platform/Rounding.h"

#include <cmath>
#include <numbers>

namespace kv::dial {

using std::numbers::pi;

QPoint centre(QSize face)
{
    return {face.width() / 2, face.height() / 2};
}

QPoint point(QSize face, double theta, double radius)
{
    return {kv::round(std::sin(theta) * radius + face.width() / 2),
            kv::round(face.height() / 2 - std::cos(theta) * radius)};
}

// Worked example: 3:00 gives 3·π/6 − π/2 = 0, so cos is 1 and handEnd lands straight right of the
// centre, at 3 o'clock.
double hourAngle(int hour, int minute)
{
    return (hour + minute / 60.0) * pi / 6 - pi / 2;
}

double minuteAngle(int minute)
{
    return minute * pi / 30 - pi / 2;
}

double secondAngle(int second)
{
    return second * pi / 30 - pi / 2;
}

QPoint handEnd(QPoint centre, double angle, double length)
{
    return centre + QPoint(kv::round(std::cos(angle) * length), kv::round(std::sin(angle) * length));
}

} // namespace kv::dial
