#pragma once

#include <QString>

#include <optional>

class QIODevice;

// Reads the header of a WAV file, without its sound data, and says whether
// the program can play it: a RIFF/WAVE file with a format chunk and a data
// chunk, in a format the sound device decodes, whose declared sizes the file
// really holds, at 8 to 96 kHz and no longer than a minute. The content check
// reports the files that fail; the sound player refuses them before loading,
// so a header that lies never decides how much memory is taken.
namespace wav {

inline constexpr int MinSampleRate = 8000;
inline constexpr int MaxSampleRate = 96000;
inline constexpr double MaxSeconds = 60.0;

struct Format {
    int formatTag = 0; // 1 PCM, 3 float, 2 and 0x11 ADPCM, 6 A-law, 7 µ-law, 0xFFFE extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    qint64 bytesPerSecond = 0;
    qint64 formatOffset = 0; // where the format chunk's content starts in the file
    qint64 formatSize = 0;
    qint64 dataOffset = 0; // where the sound data starts in the file
    qint64 dataSize = 0;   // as declared, and held by the file
    double seconds = 0;
};

struct Check {
    std::optional<Format> format; // as far as it was read
    QString problem;              // in Norwegian, for the teacher; empty when playable
    bool ok() const { return problem.isEmpty(); }
};

// Reads from the device's start; the device must be open and seekable.
Check checkHeader(QIODevice &device);
Check checkFile(const QString &path);

// The sound of a file that passes the check, as a minimal WAV in memory: its
// format chunk and its data, nothing else. Empty, with *problem set, when the
// check fails or the file cannot be read.
QByteArray playable(QIODevice &device, QString *problem);

} // namespace wav
