#pragma once

#include <QString>

namespace kv {

// The Norwegian phrase that names a time: "KLOKKA ER " + minute part + hour word, for
// example 3:20 gives "KLOKKA ER TI PÅ HALV FIRE". Minutes that are not a multiple of five
// have no minute part. From minute 16 on the phrase names the next hour. Hours 0-24 are
// named on a twelve-hour dial (0, 12 and 24 are "TOLV"); for any other hour the hour
// word is "???".
QString timePhrase(int hour, int minute);

// The two recordings that speak a time: first the minute file (played to its end), then
// the hour file. For hours 0-24 the hour file, 1-12, is the hour the phrase names.
struct SpokenTime {
    int minuteFile = 0;
    int hourFile = 0;

    friend bool operator==(const SpokenTime &, const SpokenTime &) = default;
};

SpokenTime spokenTime(int hour, int minute);

// A time as the digital displays write it: "07:05", or with seconds "07:05.09".
// The separator is always ":", whatever the machine's own habit.
QString digitalTime(int hour, int minute);
QString digitalTime(int hour, int minute, int second);

} // namespace kv
