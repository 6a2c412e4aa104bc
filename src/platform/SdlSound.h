#pragma once

#include "platform/SoundBackend.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <vector>

// Sound through SDL2's audio queue: a WAV file is checked, loaded, converted
// to the device's format and queued; "wait" polls until the queue has
// drained. The beep has its own device, so it mixes with a word instead of
// cutting it. A device is open only while it has something to play: SDL
// feeds an open device silence all the time, which keeps the sound server
// busy, so a device is closed shortly after its queue has run dry and opened
// again for the next sound.
class SdlSound final : public SoundBackend {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound &) = delete;
    SdlSound &operator=(const SdlSound &) = delete;

    Result play(const QString &path, bool wait) override;
    void stop() override;
    void beep() override;

    // True while a device is open (the sound, or its last few milliseconds,
    // still playing).
    bool isOpen() const { return m_voice != 0 || m_bell != 0; }

private:
    bool init();
    bool queue(std::uint32_t &device, const void *data, std::uint32_t size);
    void closeWhenIdle();

    enum class State { Closed, Open, Failed };
    State m_state = State::Closed;
    std::uint32_t m_voice = 0; // SDL_AudioDeviceID of the voice device (0: closed)
    std::uint32_t m_bell = 0;  // SDL_AudioDeviceID of the beep device (0: closed)
    std::vector<std::int16_t> m_beepSamples;
    QTimer m_idle;          // watches the queues while a device is open
    QElapsedTimer m_drained; // since when both queues are empty
};
