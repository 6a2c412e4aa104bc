/*
 * Returns the current time with a UTC offset cached per minute since the epoch; the first call
 * always looks the offset up.
 */
#include "platform/LocalClock.h"

QDateTime LocalClock::operator()()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 minute = ms / 60000;
    if (minute != m_minute) {
        m_minute = minute;
        m_offset = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).offsetFromUtc();
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, m_offset);
}
