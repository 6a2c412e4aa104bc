#include "platform/SdlSound.h"

#include "platform/WavHeader.h"

#include <SDL.h>

#include <QFile>
#include <QLibrary>

#include <algorithm>
#include <cmath>

namespace {

// SDL is loaded when the sound device is first asked for (as the splash
// shows), not with the program: linked, it and the libraries it brings (the
// sound server's client and its codecs, some thirty) would be loaded before
// anything could show, over ten milliseconds of every start.
#define KVISTUM_SDL_CALLS(X) \
    X(SDL_AudioStreamAvailable) \
    X(SDL_AudioStreamFlush) \
    X(SDL_AudioStreamGet) \
    X(SDL_AudioStreamPut) \
    X(SDL_CloseAudioDevice) \
    X(SDL_Delay) \
    X(SDL_FreeAudioStream) \
    X(SDL_FreeWAV) \
    X(SDL_GetError) \
    X(SDL_GetTicks64) \
    X(SDL_InitSubSystem) \
    X(SDL_LoadWAV_RW) \
    X(SDL_LockAudioDevice) \
    X(SDL_NewAudioStream) \
    X(SDL_OpenAudioDevice) \
    X(SDL_PauseAudioDevice) \
    X(SDL_QuitSubSystem) \
    X(SDL_RWFromConstMem) \
    X(SDL_SetHint) \
    X(SDL_UnlockAudioDevice)

struct Library {
#define KVISTUM_SDL_POINTER(name) decltype(&::name) name = nullptr;
    KVISTUM_SDL_CALLS(KVISTUM_SDL_POINTER)
#undef KVISTUM_SDL_POINTER
};

// SDL's calls, or null (and why, in `error`) where the library cannot be had.
const Library *loaded(QString *error)
{
    static QString why;
    static const Library *const calls = []() -> const Library * {
        static QLibrary file(QStringLiteral("SDL2-2.0"), 0);
        if (!file.load()) {
            why = file.errorString();
            return nullptr;
        }
        static Library found;
        bool complete = true;
#define KVISTUM_SDL_RESOLVE(name) \
    complete = complete && (found.name = reinterpret_cast<decltype(found.name)>(file.resolve(#name)));
        KVISTUM_SDL_CALLS(KVISTUM_SDL_RESOLVE)
#undef KVISTUM_SDL_RESOLVE
        if (!complete)
            why = file.errorString();
        return complete ? &found : nullptr;
    }();
    if (!calls && error)
        *error = why;
    return calls;
}

// Only called once `SdlSound::init` has found the library loaded.
const Library &sdl() { return *loaded(nullptr); }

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
    SDL_AudioStream *stream = sdl().SDL_NewAudioStream(source.format, source.channels, source.freq,
                                                 kFormat, kChannels, kRate);
    if (!stream)
        return false;
    bool ok = sdl().SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0
              && sdl().SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        const int bytes = sdl().SDL_AudioStreamAvailable(stream);
        out.resize(static_cast<size_t>(bytes) / sizeof(std::int16_t));
        ok = sdl().SDL_AudioStreamGet(stream, out.data(), bytes) == bytes;
    }
    sdl().SDL_FreeAudioStream(stream);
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
        sdl().SDL_CloseAudioDevice(m_device);
    if (m_state != State::Closed && loaded(nullptr))
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::init()
{
    if (m_state != State::Closed)
        return m_state == State::Open;
    m_state = State::Failed;
    if (!loaded(&m_failure))
        return false;
    // SDL would catch SIGINT and SIGTERM and turn them into events that no one
    // reads here: the program could then not be stopped, not even at logout.
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Kvistum"); // the sound server's mixer shows it
    // A machine whose device cannot be opened at all stays silent for the
    // whole run; why is told with the first sound, which may come later.
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !openDevice()) {
        m_failure = QString::fromUtf8(sdl().SDL_GetError());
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
    m_device = sdl().SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!m_device)
        return false;
    sdl().SDL_PauseAudioDevice(m_device, 0);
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
                sound.m_voiceStartedMs = static_cast<std::int64_t>(sdl().SDL_GetTicks64());
            v += sound.m_voice[sound.m_voiceAt++];
        }
        if (sound.m_beepAt < sound.m_beep.size())
            v += sound.m_beep[sound.m_beepAt++];
        out[i] = static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
    }
}

bool SdlSound::voicePlaying(std::int64_t *startedMs)
{
    sdl().SDL_LockAudioDevice(m_device);
    const bool playing = m_voiceAt < m_voice.size();
    if (startedMs)
        *startedMs = m_voiceStartedMs;
    sdl().SDL_UnlockAudioDevice(m_device);
    return playing;
}

void SdlSound::closeWhenIdle()
{
    sdl().SDL_LockAudioDevice(m_device);
    const bool playing = m_voiceAt < m_voice.size() || m_beepAt < m_beep.size();
    sdl().SDL_UnlockAudioDevice(m_device);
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
    sdl().SDL_CloseAudioDevice(m_device);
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
    if (!sdl().SDL_LoadWAV_RW(sdl().SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1, &wavFormat,
                        &data, &length))
        return {Status::Unplayable, QString::fromUtf8(sdl().SDL_GetError())};
    std::vector<std::int16_t> pcm;
    const bool converted = convert(wavFormat, data, length, pcm);
    sdl().SDL_FreeWAV(data);
    if (!converted)
        return {Status::Unplayable, QString::fromUtf8(sdl().SDL_GetError())};

    if (!openDevice())
        return {Status::NoDevice, QString::fromUtf8(sdl().SDL_GetError())};
    // The new word replaces the one playing; the old one's samples are freed
    // here, not on the device's thread.
    sdl().SDL_LockAudioDevice(m_device);
    m_voice.swap(pcm);
    m_voiceAt = 0;
    m_voiceStartedMs = -1;
    sdl().SDL_UnlockAudioDevice(m_device);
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
           && (started < 0 || static_cast<std::int64_t>(sdl().SDL_GetTicks64()) - started < length))
        sdl().SDL_Delay(5);
}

void SdlSound::stop()
{
    if (!m_device)
        return;
    sdl().SDL_LockAudioDevice(m_device);
    m_voiceAt = m_voice.size();
    sdl().SDL_UnlockAudioDevice(m_device);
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
    sdl().SDL_LockAudioDevice(m_device);
    m_beepAt = 0;
    sdl().SDL_UnlockAudioDevice(m_device);
    m_drained.invalidate();
}
