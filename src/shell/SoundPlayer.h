#pragma once

#include <QObject>
#include <QString>

class SoundBackend;
class MessageSink;

// The program's one sound player: every sound of every window goes through
// `play`. A missing or unplayable file is reported and skipped; a machine
// without a sound device is told so once and then stays silent.
//
// A window's timed sequence (the letters of a word, one per tick) goes on
// while a message box is up. So after one box about a sound, the player tells
// no more until the pupil acts again (a key or a mouse button): the sequence
// goes on silently instead of stacking a box per sound.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    SoundPlayer(SoundBackend &backend, MessageSink &messages);

    // `option` "wait" (exactly) blocks until the sound has ended; anything
    // else returns at once. A new sound stops the one playing.
    void play(const QString &path, const QString &option);
    // Blocks until the sound playing has ended, as "wait" does.
    void waitForEnd();
    void beep();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Icon { Information, Error };
    void tell(Icon icon, const QString &text);

    SoundBackend &m_backend;
    MessageSink &m_messages;
    bool m_noDeviceTold = false;
    bool m_boxUp = false; // a box about a sound is on the screen
    bool m_quiet = false; // told already: no more until the pupil acts
};
