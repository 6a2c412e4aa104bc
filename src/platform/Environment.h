#pragma once

#include "platform/LocalClock.h"

#include <QDateTime>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class SoundBackend;
class MessageSink;
class PrinterBackend;

// Everything a window reaches outside itself, in one place so that tests can
// replace each part: sound and beep, message boxes, the screen the layout is
// computed for, the time of day, and the seed of the random generator.
struct Environment {
    SoundBackend &sound;
    MessageSink &messages;
    QSize screen;                    // the size every layout is computed for
    bool screenGiven = false;        // true when set with --screen: windows take exactly that size
    std::function<QDateTime()> now = LocalClock();
    std::optional<quint32> seed;     // unset: seeded from the clock once
    bool installedContent = false;   // the installed program's own read-only content folder
    PrinterBackend *printers = nullptr; // unset: the machine's printers (CUPS)
    QString pdfFolder;               // unset: "Kvistum" in the user's documents folder
};
