#include "shell/SoundPlayer.h"

#include "shell/Cursor.h"
#include "platform/Messages.h"
#include "platform/SoundBackend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

SoundPlayer::SoundPlayer(SoundBackend &backend, MessageSink &messages)
    : m_backend(backend), m_messages(messages)
{
}

void SoundPlayer::play(const QString &path, const QString &option)
{
    // Only a regular file goes to the device: opening a FIFO would wait for
    // a writer for ever.
    if (const QFileInfo file(path); !file.isFile()) {
        cursor::arrow();
        tell(Icon::Information, QStringLiteral("Finner ikke filen : ") + path
                                    + (file.exists() ? QStringLiteral(" (er ikke en vanlig fil)") : QString()));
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
        tell(Icon::Error, QStringLiteral("Kan ikke spille av lydfilen: ") + path + u'\n' + result.error);
        break;
    }
}

void SoundPlayer::waitForEnd() { m_backend.waitForEnd(); }

void SoundPlayer::beep() { m_backend.beep(); }

void SoundPlayer::tell(Icon icon, const QString &text)
{
    if (m_quiet)
        return;
    m_quiet = m_boxUp = true;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    if (icon == Icon::Error)
        m_messages.error(text);
    else
        m_messages.information(text);
    m_boxUp = false;
}

bool SoundPlayer::eventFilter(QObject *watched, QEvent *event)
{
    // The key or click that closes the box does not count: only what comes after.
    const QEvent::Type type = event->type();
    if (!m_boxUp && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) {
        m_quiet = false;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}
