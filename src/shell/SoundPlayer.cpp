#include "shell/SoundPlayer.h"

#include "shell/Cursor.h"
#include "platform/Messages.h"
#include "platform/SoundBackend.h"

#include <QFileInfo>

SoundPlayer::SoundPlayer(SoundBackend &backend, MessageSink &messages)
    : m_backend(backend), m_messages(messages)
{
}

void SoundPlayer::play(const QString &path, const QString &option)
{
    if (!QFileInfo(path).isFile()) {
        cursor::arrow();
        m_messages.information(QStringLiteral("Finner ikke filen : ") + path);
        return;
    }
    const SoundBackend::Result result = m_backend.play(path, option == QLatin1String("wait"));
    switch (result.status) {
    case SoundBackend::Status::Played:
        break;
    case SoundBackend::Status::NoDevice:
        if (!m_noDeviceTold) {
            m_noDeviceTold = true;
            m_messages.information(QStringLiteral("Fant ingen lydenhet. Programmet går videre uten lyd.\n")
                                   + result.error);
        }
        break;
    case SoundBackend::Status::Unplayable:
        m_backend.stop(); // a new file stops the old sound even when it cannot play
        m_messages.error(result.error);
        break;
    }
}

void SoundPlayer::beep() { m_backend.beep(); }
