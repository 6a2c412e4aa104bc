#pragma once

#include "platform/SoundBackend.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <vector>

// Sound through one SDL2 audio device, whatever plays: a WAV file is checked,
// loaded and converted to the device's format, and the device's callback
// mixes it with the beep, so the beep never cuts a word and a machine that
// can open only one device (SDL's dummy driver, a bare ALSA card) hears both.
// "wait" polls until the word has been handed to the device, or has lasted
// its length on the clock (a device that takes samples slower than real
// time, as SDL's dummy driver does on a busy machine, holds no one longer).
// The device is open only while it has something to play: SDL feeds an open
// device silence all the time, which keeps the sound server busy, so it is
// closed shortly after the last sound has ended and opened again for the
// next; `prepare` keeps it open, for a while, until the first sound.
class SdlSound final : public SoundBackend {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound &) = delete;
    SdlSound &operator=(const SdlSound &) = delete;

    Result play(const QString &path, bool wait) override;
    void stop() override;
    void beep() override;
    void prepare() override;
    void waitForEnd() override;

    // True while the device is open (a sound, or its last few milliseconds,
    // still playing).
    bool isOpen() const { return m_device != 0; }

private:
    bool init();
    bool openDevice();
    bool voicePlaying(std::int64_t *startedMs = nullptr);
    void closeWhenIdle();
    static void mix(void *self, std::uint8_t *stream, int bytes);

    enum class State { Closed, Open, Failed };
    State m_state = State::Closed;
    QString m_failure; // why the device could not be had
    std::uint32_t m_device = 0; // SDL_AudioDeviceID (0: closed)
    // Read by the device's thread: changed only under SDL_LockAudioDevice.
    std::vector<std::int16_t> m_voice;
    std::size_t m_voiceAt = 0;
    std::int64_t m_voiceStartedMs = -1; // when the device took the word's first samples
    std::vector<std::int16_t> m_beep;
    std::size_t m_beepAt = 0;
    QTimer m_idle;           // watches the device while it is open
    QElapsedTimer m_drained; // since when nothing has been playing
    QDeadlineTimer m_held{0}; // opened ahead: kept open until then
};
