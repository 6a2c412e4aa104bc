#pragma once

#include <QString>

// The device that turns a WAV file into sound. The program has one: SDL2 audio
// in the application, a recorder in the tests. Only one sound plays at a time;
// starting a new one stops the one playing.
class SoundBackend {
public:
    enum class Status {
        Played,     // played (or playing, when not waiting)
        NoDevice,   // no usable audio device on this machine: nothing plays
        Unplayable, // the file exists but the device cannot play it; see error
    };
    struct Result {
        Status status = Status::Played;
        QString error;
    };

    virtual ~SoundBackend() = default;

    // Plays the WAV file at `path`. With `wait` the call returns when the sound
    // has ended and nothing else runs meanwhile; without, it returns at once.
    virtual Result play(const QString &path, bool wait) = 0;
    // Blocks until the sound playing has ended, as `play` with `wait` does:
    // for work to be done while a sound that must be waited for plays.
    virtual void waitForEnd() {}
    // Stops the sound that is playing, if any.
    virtual void stop() = 0;
    // The short warning sound; it never cuts the sound that is playing.
    virtual void beep() = 0;
    // Gets the device going ahead of the first sound, which then starts at
    // once: a sound server may take a second or two to start a new stream.
    virtual void prepare() {}
};
