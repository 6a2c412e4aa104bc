#pragma once

#include <QString>
#include <QStringList>

// Spoils a copy of a content folder in one of the ways a teacher's folder can
// go wrong at scale, for the tests and benchmarks of large and hostile
// content:
//
//   many-lines    every list repeated to 200 000 lines
//   long-lines    every other line of them begins with 10 000 letters
//   huge-line     every list is one line of 5 MB
//   line-breaks   every list is 10 MB of bare line breaks
//   random-bytes  every list and help text is 5 MB of random bytes
//   pictures      every picture is a huge PNG (20 000 x 20 000, whole or cut
//                 short), a 5 000 x 5 000 one, a JPEG of 291 bytes whose
//                 header says 30 000 x 30 000, or an SVG that expands
//                 entities without end
//   fifos         every list, help text, picture and sound is a FIFO that
//                 no one writes to
//   sounds        every sound is a WAV file whose header lies (4 GB of data
//                 in a small file, no channels, data before its format, ...)
namespace hostile {

QStringList kinds();
bool spoil(const QString &folder, const QString &kind);

} // namespace hostile
