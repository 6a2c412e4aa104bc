#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// A WAV file checked before it is given to the sound device: its header is
// measured against the file itself, so a header that claims more than the
// file holds can neither make the program reserve gigabytes nor play for
// minutes.
struct WavFile {
    static constexpr int LowestRate = 8000;
    static constexpr int HighestRate = 96000;
    static constexpr int LongestSeconds = 60;

    int format = 0; // the format tag of the "fmt " chunk: 1 = PCM, 3 = float, …
    int channels = 0;
    int rate = 0;
    double seconds = 0;
    // The same sound as a minimal WAV file in memory: the "fmt " chunk, and the
    // data chunk cut to what the file really holds.
    QByteArray wave;

    // Reads the file and checks it. Returns nullopt when it is no WAV file,
    // its format chunk is damaged, it holds no sound, its rate lies outside
    // 8-96 kHz or it lasts longer than a minute; *error then says which, in
    // Norwegian.
    static std::optional<WavFile> read(QIODevice &file, QString *error);
};
