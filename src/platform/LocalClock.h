#pragma once

#include <QDateTime>

#include <limits>

// The local time of day, for the live clocks, which read it five times a
// second. QDateTime::currentDateTime() looks the time-zone rules up at every
// call (the C library checks /etc/localtime on the disk each time), which was
// the largest part of a clock's tick. This clock looks the offset from UTC up
// once a minute: changes to and from summer time fall on a whole minute, so
// the first reading after one sees it.
class LocalClock {
public:
    QDateTime operator()();

private:
    qint64 m_minute = std::numeric_limits<qint64>::min();
    int m_offset = 0; // seconds ahead of UTC
};
