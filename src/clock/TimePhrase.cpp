#include "clock/TimePhrase.h"

namespace kv {

namespace {

// The hour a time is named by: the next one from minute 16 on ("TI PÅ HALV FIRE" is 3:20).
int namedHour(int hour, int minute)
{
    return minute >= 16 ? hour + 1 : hour;
}

QString minutePart(int minute)
{
    switch (minute) {
    case 5: return QStringLiteral("FEM OVER ");
    case 10: return QStringLiteral("TI OVER ");
    case 15: return QStringLiteral("KVART OVER ");
    case 20: return QStringLiteral("TI PÅ HALV ");
    case 25: return QStringLiteral("FEM PÅ HALV ");
    case 30: return QStringLiteral("HALV ");
    case 35: return QStringLiteral("FEM OVER HALV ");
    case 40: return QStringLiteral("TI OVER HALV ");
    case 45: return QStringLiteral("KVART PÅ ");
    case 50: return QStringLiteral("TI PÅ ");
    case 55: return QStringLiteral("FEM PÅ ");
    default: return {};
    }
}

// Digit `place` (0: tens, 1: ones) of a number from 0 to 99.
QChar twoDigits(int n, int place)
{
    return QChar(u'0' + (place == 0 ? n / 10 % 10 : n % 10));
}

QString hourWord(int hour, int minute)
{
    static const char *const words[] = {"TOLV", "ETT", "TO", "TRE", "FIRE", "FEM", "SEKS",
                                        "SYV", "ÅTTE", "NI", "TI", "ELLEVE", "TOLV"};
    if (hour < 0 || hour > 24)
        return QStringLiteral("???");
    int h = namedHour(hour, minute);
    if (h > 24)
        h = 1;
    else if (h > 12)
        h -= 12;
    return QString::fromUtf8(words[h]);
}

} // namespace

QString timePhrase(int hour, int minute)
{
    return QStringLiteral("KLOKKA ER ") + minutePart(minute) + hourWord(hour, minute);
}

SpokenTime spokenTime(int hour, int minute)
{
    int h = namedHour(hour, minute);
    if (h <= 0)
        h += 12;
    else if (h > 24)
        h = 1;
    else if (h > 12)
        h -= 12;
    return {minute, h};
}

// Written out by hand: the digital clock writes its time five times a second,
// and formatting it through printf was a good part of a tick.
QString digitalTime(int hour, int minute)
{
    const QChar text[] = {twoDigits(hour, 0), twoDigits(hour, 1), u':', twoDigits(minute, 0), twoDigits(minute, 1)};
    return QString(text, std::size(text));
}

QString digitalTime(int hour, int minute, int second)
{
    const QChar text[] = {twoDigits(hour, 0),   twoDigits(hour, 1),   u':', twoDigits(minute, 0),
                          twoDigits(minute, 1), u'.', twoDigits(second, 0), twoDigits(second, 1)};
    return QString(text, std::size(text));
}

} // namespace kv
