#pragma once

#include "platform/SoundBackend.h"

#include <cstdint>
#include <vector>

// Sound through SDL2's audio queue: a WAV file is loaded, converted to the
// device's format and queued; "wait" polls until the queue has drained. The
// beep has its own device, so it mixes with a word instead of cutting it.
class SdlSound final : public SoundBackend {
public:
    SdlSound() = default;
    ~SdlSound() override;
    SdlSound(const SdlSound &) = delete;
    SdlSound &operator=(const SdlSound &) = delete;

    Result play(const QString &path, bool wait) override;
    void stop() override;
    void beep() override;

private:
    bool open();

    enum class State { Closed, Open, Failed };
    State m_state = State::Closed;
    std::uint32_t m_voice = 0; // SDL_AudioDeviceID of the voice device
    std::uint32_t m_bell = 0;  // SDL_AudioDeviceID of the beep device (0: none)
    std::vector<std::int16_t> m_beepSamples;
};
