#pragma once

#include <QString>

class QTextStream;

// What `kvistum --make-sounds DIR` does: every word, sentence and letter sound
// that the lists of the folder ask for and that is missing is spoken by
// espeak-ng's Norwegian voice, as the default content was made, into the file
// the window looks for. A file that is there is never written. Prints what it
// made and what it could not; returns 0 when no sound is missing afterwards.
// `espeak` is the espeak-ng program; empty when it is not installed.
int makeSounds(const QString &appDir, const QString &espeak, QTextStream &out);

// espeak-ng on PATH, or empty.
QString findEspeak();
