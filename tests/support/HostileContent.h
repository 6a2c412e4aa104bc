#pragma once

#include <QString>
#include <QStringList>

// Spoils a copy of a content folder in one of the ways a teacher's folder can
// go wrong at scale, for the tests and benchmarks of large and hostile
// content:
//
//   many-lines    every list repeated to 200 000 lines
//   long-lines    every other line of them begins with 10 000 letters
//   random-bytes  every list and help text is 5 MB of random bytes
//   pictures      every picture is a huge PNG (20 000 x 20 000, whole or cut
//                 short), a 5 000 x 5 000 one, or an SVG that expands
//                 entities without end
//   sounds        every sound is a WAV file whose header lies (4 GB of data
//                 in a small file, no channels, data before its format, ...)
namespace hostile {

QStringList kinds();
bool spoil(const QString &folder, const QString &kind);

} // namespace hostile
