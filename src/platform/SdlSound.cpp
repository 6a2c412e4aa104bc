#include "platform/SdlSound.h"

#include "platform/WavHeader.h"

#include <SDL.h>

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// The device's format, which every sound is converted to.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint16 kBufferSamples = 1024;
// How often an open device is looked at, and how long it stays open after
// the last sound has been handed to it, so its last buffer is heard whole and
// a sequence of sounds does not reopen it for every sound.
constexpr int kIdlePoll = 100;
constexpr qint64 kLinger = 400;
// How long a device opened ahead waits for its first sound: the splash's
// three seconds and some.
constexpr qint64 kHeldAhead = 10000;

// Converts a whole buffer from `source` to the device's format.
bool convert(const SDL_AudioSpec &source, const Uint8 *data, Uint32 length, std::vector<std::int16_t> &out)
{
    SDL_AudioStream *stream = SDL_NewAudioStream(source.format, source.channels, source.freq,
                                                 kFormat, kChannels, kRate);
    if (!stream)
        return false;
    bool ok = SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0
              && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        const int bytes = SDL_AudioStreamAvailable(stream);
        out.resize(static_cast<size_t>(bytes) / sizeof(std::int16_t));
        ok = SDL_AudioStreamGet(stream, out.data(), bytes) == bytes;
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
    if (m_device)
        SDL_CloseAudioDevice(m_device);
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
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Kvistum"); // the sound server's mixer shows it
    // A machine whose device cannot be opened at all stays silent for the
    // whole run; why is told with the first sound, which may come later.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !openDevice()) {
        m_failure = QString::fromUtf8(SDL_GetError());
        return false;
    }
    m_state = State::Open;

    // 120 ms of 880 Hz with short ramps, so it clicks neither in nor out.
    const int n = kRate * 120 / 1000;
    m_beep.resize(static_cast<size_t>(n) * kChannels);
    for (int i = 0; i < n; ++i) {
        const double ramp = std::min({1.0, i / 400.0, (n - i) / 400.0});
        const auto v = static_cast<std::int16_t>(9000 * ramp * std::sin(2 * M_PI * 880 * i / kRate));
        for (int c = 0; c < kChannels; ++c)
            m_beep[static_cast<size_t>(i) * kChannels + c] = v;
    }
    m_beepAt = m_beep.size();
    return true;
}

bool SdlSound::openDevice()
{
    if (m_device)
        return true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = kFormat;
    want.channels = kChannels;
    want.samples = kBufferSamples;
    want.callback = &SdlSound::mix;
    want.userdata = this;
    // No allowed changes: SDL converts to the hardware itself, so the callback
    // always fills our format.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!m_device)
        return false;
    SDL_PauseAudioDevice(m_device, 0);
    m_drained.invalidate();
    m_idle.start();
    return true;
}

// The device's thread asks for the next `bytes`: the word and the beep, added.
void SdlSound::mix(void *self, std::uint8_t *stream, int bytes)
{
    auto &sound = *static_cast<SdlSound *>(self);
    auto *out = reinterpret_cast<std::int16_t *>(stream);
    const size_t n = static_cast<size_t>(bytes) / sizeof(std::int16_t);
    for (size_t i = 0; i < n; ++i) {
        int v = 0;
        if (sound.m_voiceAt < sound.m_voice.size()) {
            if (sound.m_voiceAt == 0)
                sound.m_voiceStartedMs = static_cast<std::int64_t>(SDL_GetTicks64());
            v += sound.m_voice[sound.m_voiceAt++];
        }
        if (sound.m_beepAt < sound.m_beep.size())
            v += sound.m_beep[sound.m_beepAt++];
        out[i] = static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
    }
}

bool SdlSound::voicePlaying(std::int64_t *startedMs)
{
    SDL_LockAudioDevice(m_device);
    const bool playing = m_voiceAt < m_voice.size();
    if (startedMs)
        *startedMs = m_voiceStartedMs;
    SDL_UnlockAudioDevice(m_device);
    return playing;
}

void SdlSound::closeWhenIdle()
{
    SDL_LockAudioDevice(m_device);
    const bool playing = m_voiceAt < m_voice.size() || m_beepAt < m_beep.size();
    SDL_UnlockAudioDevice(m_device);
    if (playing || !m_held.hasExpired()) {
        m_drained.invalidate();
        return;
    }
    // The device's own buffer still sounds for a moment after the last sample
    // has been handed to it.
    if (!m_drained.isValid())
        m_drained.start();
    if (m_drained.elapsed() < kLinger)
        return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    m_idle.stop();
    std::vector<std::int16_t>().swap(m_voice); // the last word's samples, a few hundred kB
    m_voiceAt = 0;
}

SoundBackend::Result SdlSound::play(const QString &path, bool wait)
{
    if (!init())
        return {Status::NoDevice, m_failure};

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
    std::vector<std::int16_t> pcm;
    const bool converted = convert(wavFormat, data, length, pcm);
    SDL_FreeWAV(data);
    if (!converted)
        return {Status::Unplayable, QString::fromUtf8(SDL_GetError())};

    if (!openDevice())
        return {Status::NoDevice, QString::fromUtf8(SDL_GetError())};
    // The new word replaces the one playing; the old one's samples are freed
    // here, not on the device's thread.
    SDL_LockAudioDevice(m_device);
    m_voice.swap(pcm);
    m_voiceAt = 0;
    m_voiceStartedMs = -1;
    SDL_UnlockAudioDevice(m_device);
    m_drained.invalidate();
    m_held = QDeadlineTimer(0); // the first sound has come
    if (wait)
        waitForEnd();
    return {};
}

void SdlSound::waitForEnd()
{
    if (!m_device)
        return;
    // Blocks the caller, as a waiting sound must; the device's last buffer
    // (about 23 ms) may still be sounding when the word has been handed
    // over. Once the device has begun the word, it is over after its length
    // and two buffers on the clock, whatever the device's pace.
    const auto length = static_cast<std::int64_t>(m_voice.size() / kChannels * 1000 / kRate
                                                  + 2 * kBufferSamples * 1000 / kRate);
    std::int64_t started = -1;
    while (voicePlaying(&started)
           && (started < 0 || static_cast<std::int64_t>(SDL_GetTicks64()) - started < length))
        SDL_Delay(5);
}

void SdlSound::stop()
{
    if (!m_device)
        return;
    SDL_LockAudioDevice(m_device);
    m_voiceAt = m_voice.size();
    SDL_UnlockAudioDevice(m_device);
}

void SdlSound::prepare()
{
    if (init() && openDevice())
        m_held = QDeadlineTimer(kHeldAhead);
}

void SdlSound::beep()
{
    if (!init() || !openDevice()) // without a device the beep is silent
        return;
    SDL_LockAudioDevice(m_device);
    m_beepAt = 0;
    SDL_UnlockAudioDevice(m_device);
    m_drained.invalidate();
}
