#pragma once

#include <QString>

class SoundBackend;
class MessageSink;

// The program's one sound player: every sound of every window goes through
// `play`. A missing file is reported and skipped; a machine without a sound
// device is told so once and then stays silent.
class SoundPlayer {
public:
    SoundPlayer(SoundBackend &backend, MessageSink &messages);

    // `option` "wait" (exactly) blocks until the sound has ended; anything
    // else returns at once. A new sound stops the one playing.
    void play(const QString &path, const QString &option);
    void beep();

private:
    SoundBackend &m_backend;
    MessageSink &m_messages;
    bool m_noDeviceTold = false;
};
