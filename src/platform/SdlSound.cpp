#include "platform/SdlSound.h"

#include <SDL.h>

#include <QFile>

#include <cmath>

namespace {

// The format every sound is converted to before it is queued.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint16 kBufferSamples = 1024;

SDL_AudioDeviceID openDevice()
{
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = kFormat;
    want.channels = kChannels;
    want.samples = kBufferSamples;
    // No allowed changes: SDL converts to the hardware itself, so the queue
    // always takes our format.
    return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
}

// Converts a whole buffer from `source` to the queue's format.
bool convert(const SDL_AudioSpec &source, const Uint8 *data, Uint32 length, std::vector<Uint8> &out)
{
    SDL_AudioStream *stream = SDL_NewAudioStream(source.format, source.channels, source.freq,
                                                 kFormat, kChannels, kRate);
    if (!stream)
        return false;
    bool ok = SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0
              && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        ok = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()))
             == static_cast<int>(out.size());
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

} // namespace

SdlSound::~SdlSound()
{
    if (m_voice)
        SDL_CloseAudioDevice(m_voice);
    if (m_bell)
        SDL_CloseAudioDevice(m_bell);
    if (m_state != State::Closed)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::open()
{
    if (m_state != State::Closed)
        return m_state == State::Open;
    m_state = State::Failed;
    // SDL would catch SIGINT and SIGTERM and turn them into events that no one
    // reads here: the program could then not be stopped, not even at logout.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_voice = openDevice();
    if (!m_voice)
        return false;
    m_bell = openDevice(); // optional: without it the beep is silent
    m_state = State::Open;

    // 120 ms of 880 Hz with short ramps, so it clicks neither in nor out.
    const int n = kRate * 120 / 1000;
    m_beepSamples.resize(static_cast<size_t>(n) * kChannels);
    for (int i = 0; i < n; ++i) {
        const double ramp = std::min({1.0, i / 400.0, (n - i) / 400.0});
        const auto v = static_cast<std::int16_t>(9000 * ramp * std::sin(2 * M_PI * 880 * i / kRate));
        for (int c = 0; c < kChannels; ++c)
            m_beepSamples[static_cast<size_t>(i) * kChannels + c] = v;
    }
    SDL_PauseAudioDevice(m_voice, 0);
    if (m_bell)
        SDL_PauseAudioDevice(m_bell, 0);
    return true;
}

SoundBackend::Result SdlSound::play(const QString &path, bool wait)
{
    if (!open())
        return {Status::NoDevice, QString::fromUtf8(SDL_GetError())};

    SDL_AudioSpec wavFormat{};
    Uint8 *data = nullptr;
    Uint32 length = 0;
    const QByteArray file = QFile::encodeName(path);
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.constData(), "rb"), 1, &wavFormat, &data, &length))
        return {Status::Unplayable, QString::fromUtf8(SDL_GetError())};
    std::vector<Uint8> pcm;
    const bool converted = convert(wavFormat, data, length, pcm);
    SDL_FreeWAV(data);
    if (!converted)
        return {Status::Unplayable, QString::fromUtf8(SDL_GetError())};

    SDL_ClearQueuedAudio(m_voice);
    if (SDL_QueueAudio(m_voice, pcm.data(), static_cast<Uint32>(pcm.size())) != 0)
        return {Status::Unplayable, QString::fromUtf8(SDL_GetError())};
    if (wait) {
        // Blocks the caller, as a waiting sound must; the last device buffer
        // (about 23 ms) may still be sounding when the queue is empty.
        while (SDL_GetQueuedAudioSize(m_voice) > 0)
            SDL_Delay(5);
    }
    return {};
}

void SdlSound::stop()
{
    if (m_state == State::Open)
        SDL_ClearQueuedAudio(m_voice);
}

void SdlSound::beep()
{
    if (!open() || !m_bell)
        return;
    SDL_ClearQueuedAudio(m_bell);
    SDL_QueueAudio(m_bell, m_beepSamples.data(),
                   static_cast<Uint32>(m_beepSamples.size() * sizeof(std::int16_t)));
}
