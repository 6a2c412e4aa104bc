#include "platform/SdlSound.h"

#include "platform/WavHeader.h"

#include <SDL.h>

#include <QFile>

#include <cmath>

namespace {

// The format every sound is converted to before it is queued.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint16 kBufferSamples = 1024;
// How often an open device's queue is looked at, and how long it stays open
// after the queue has run dry, so the device's last buffer is heard whole and
// a sequence of sounds does not reopen it for every sound.
constexpr int kIdlePoll = 100;
constexpr qint64 kLinger = 400;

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

SdlSound::SdlSound()
{
    m_idle.setInterval(kIdlePoll);
    QObject::connect(&m_idle, &QTimer::timeout, [this] { closeWhenIdle(); });
}

SdlSound::~SdlSound()
{
    if (m_voice)
        SDL_CloseAudioDevice(m_voice);
    if (m_bell)
        SDL_CloseAudioDevice(m_bell);
    if (m_state != State::Closed)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::init()
{
    if (m_state != State::Closed)
        return m_state == State::Open;
    m_state = State::Failed;
    // SDL would catch SIGINT and SIGTERM and turn them into events that no one
    // reads here: the program could then not be stopped, not even at logout.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // A machine whose device cannot be opened at all stays silent for the
    // whole run.
    m_voice = openDevice();
    if (!m_voice)
        return false;
    m_state = State::Open;
    m_idle.start();

    // 120 ms of 880 Hz with short ramps, so it clicks neither in nor out.
    const int n = kRate * 120 / 1000;
    m_beepSamples.resize(static_cast<size_t>(n) * kChannels);
    for (int i = 0; i < n; ++i) {
        const double ramp = std::min({1.0, i / 400.0, (n - i) / 400.0});
        const auto v = static_cast<std::int16_t>(9000 * ramp * std::sin(2 * M_PI * 880 * i / kRate));
        for (int c = 0; c < kChannels; ++c)
            m_beepSamples[static_cast<size_t>(i) * kChannels + c] = v;
    }
    return true;
}

// Opens `device` if it is closed, replaces what it has queued by `data`, and
// lets it play.
bool SdlSound::queue(std::uint32_t &device, const void *data, std::uint32_t size)
{
    if (!device && !(device = openDevice()))
        return false;
    SDL_ClearQueuedAudio(device);
    if (SDL_QueueAudio(device, data, size) != 0)
        return false;
    SDL_PauseAudioDevice(device, 0);
    m_drained.invalidate();
    m_idle.start();
    return true;
}

void SdlSound::closeWhenIdle()
{
    const auto busy = [](std::uint32_t device) { return device && SDL_GetQueuedAudioSize(device) > 0; };
    if (busy(m_voice) || busy(m_bell)) {
        m_drained.invalidate();
        return;
    }
    // The device's own buffer still sounds for a moment after the queue is empty.
    if (!m_drained.isValid())
        m_drained.start();
    if (m_drained.elapsed() < kLinger)
        return;
    for (std::uint32_t *device : {&m_voice, &m_bell}) {
        if (*device)
            SDL_CloseAudioDevice(*device);
        *device = 0;
    }
    m_idle.stop();
}

SoundBackend::Result SdlSound::play(const QString &path, bool wait)
{
    if (!init())
        return {Status::NoDevice, QString::fromUtf8(SDL_GetError())};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Status::Unplayable, file.errorString()};
    QString why;
    const QByteArray wave = wav::playable(file, &why);
    if (wave.isEmpty())
        return {Status::Unplayable, why};

    SDL_AudioSpec wavFormat{};
    Uint8 *data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1, &wavFormat,
                        &data, &length))
        return {Status::Unplayable, QString::fromUtf8(SDL_GetError())};
    std::vector<Uint8> pcm;
    const bool converted = convert(wavFormat, data, length, pcm);
    SDL_FreeWAV(data);
    if (!converted)
        return {Status::Unplayable, QString::fromUtf8(SDL_GetError())};

    if (!queue(m_voice, pcm.data(), static_cast<Uint32>(pcm.size())))
        return {Status::NoDevice, QString::fromUtf8(SDL_GetError())};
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
    if (m_voice)
        SDL_ClearQueuedAudio(m_voice);
}

void SdlSound::beep()
{
    if (init()) // without a beep device the beep is silent
        queue(m_bell, m_beepSamples.data(), static_cast<Uint32>(m_beepSamples.size() * sizeof(std::int16_t)));
}
