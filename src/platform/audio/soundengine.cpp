#include "platform/audio/soundengine.h"

#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/audio/effects.h"
#include "platform/audio/loudness.h"
#include "platform/audio/pulsesink.h"
#include "platform/audio/speech.h"

namespace platform {

namespace {

// The server's own buffer: what a new sound waits behind at most.
constexpr int bufferMilliseconds = 25;
// Between the parts of one utterance, as between words.
constexpr double partGapSeconds = 0.08;
// The stream closes after this many idle checks in a row found nothing to play, so the sound
// server can suspend its sink; the next sound opens it again.
constexpr int idleCheckMilliseconds = 500;
constexpr int idleChecksBeforeRest = 4;
// What the voice's loudness is measured on: a sentence of the game's own kind.
constexpr const char *loudnessSentence = "Bravissimo! Hai trovato la strada per uscire dal labirinto.";

}  // namespace

void reportSilent(const char *why)
{
    static std::mutex lock;
    static QList<QByteArray> said;
    const std::lock_guard guard(lock);
    if (said.contains(why))
        return;
    said << why;
    std::fprintf(stderr, "labirinti: %s, the game goes on without sound\n", why);
}

SoundEngine::SoundEngine(QHash<QString, QString> spokenForms, QString voiceFolder, QString voice)
    : m_spokenForms(std::move(spokenForms)), m_voiceFolder(std::move(voiceFolder)), m_voice(std::move(voice))
{
}

SoundEngine::~SoundEngine() { close(); }

void SoundEngine::prepare()
{
    if (m_speech)
        return;
    m_speech = std::make_unique<Speech>(m_voice);
    if (m_speech->rate() > 0)
        m_rate = m_speech->rate();
    if (!m_speech->isReady())
        std::fprintf(stderr, "labirinti: the voice '%s' of espeak-ng is missing: texts are not spoken\n",
                     qPrintable(m_voice));
    for (int e = 0; e < effectCount; ++e)
        m_effects[std::size_t(e)] = std::make_shared<const Samples>(effectSamples(Effect(e), m_rate));
    m_recordings = std::make_unique<VoiceFolder>(m_voiceFolder, m_rate, [this] { return voiceLoudness(); });
}

void SoundEngine::open()
{
    prepare();
    if (m_sink)
        return;
    m_sink = std::make_unique<PulseSink>(
        m_rate, bufferMilliseconds,
        [this](std::int16_t *out, std::size_t count) {
            const std::lock_guard guard(m_mixerLock);
            m_mixer.mix(out, count);
        },
        [](PulseSink::Failure failure) {
            reportSilent(failure == PulseSink::Failure::WentAway ? "the sound server went away (it is looked for at each sound)"
                                                                 : "no sound server");
        });
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(idleCheckMilliseconds);
    connect(m_idleTimer, &QTimer::timeout, this, &SoundEngine::onIdleCheck);
    wake();
}

void SoundEngine::wake()
{
    m_idleChecks = 0;
    if (!m_sink)
        return;
    const PulseSink::State state = m_sink->state();
    if (state == PulseSink::State::Resting || state == PulseSink::State::Failed)
        m_sink->start();
    m_idleTimer->start();
}

void SoundEngine::rest()
{
    if (m_idleTimer)
        m_idleTimer->stop();
    // Closed, not corked: a corked stream stays open at the sound server.
    if (m_sink)
        m_sink->stop();
}

void SoundEngine::onIdleCheck()
{
    bool silent;
    {
        const std::lock_guard guard(m_mixerLock);
        // No server to play it: what was asked for is dropped, not played late.
        if (m_sink && m_sink->state() == PulseSink::State::Failed)
            m_mixer.clear();
        silent = m_mixer.isSilent();
    }
    // Silent on several checks in a row: the last sound has long left the server's buffer.
    m_idleChecks = silent ? m_idleChecks + 1 : 0;
    if (m_idleChecks >= idleChecksBeforeRest)
        rest();
}

void SoundEngine::close()
{
    rest();
    m_sink.reset();
    m_speech.reset();
}

std::shared_ptr<const Samples> SoundEngine::voiceSamples(const QString &text) const
{
    auto samples = std::make_shared<Samples>(m_speech->synthesize(text));
    limitPeaks(*samples, m_rate);
    return samples;
}

double SoundEngine::voiceLoudness()
{
    if (m_voiceLoudness < 0)
        m_voiceLoudness = m_speech && m_speech->isReady()
                              ? speechLoudness(*voiceSamples(QString::fromUtf8(loudnessSentence)), m_rate)
                              : 0.1;
    return m_voiceLoudness;
}

QString SoundEngine::spokenText(const QString &clip) const
{
    // A clip "=words" is said as its words (a counted text, composed in the window).
    if (clip.startsWith(u'='))
        return clip.mid(1);
    // A clip made of digits is a number, which the voice reads as one.
    const bool number = !clip.isEmpty() && clip.size() <= 6 &&
                        std::all_of(clip.begin(), clip.end(), [](QChar c) { return c.isDigit(); });
    return m_spokenForms.value(clip, number ? clip : QString());
}

std::shared_ptr<const Samples> SoundEngine::clipSamples(const QString &clip)
{
    prepare();
    if (auto samples = m_recordings->recording(clip))
        return samples;
    const QString text = spokenText(clip);
    if (text.isEmpty() || !m_speech->isReady())
        return nullptr;
    return voiceSamples(text);
}

void SoundEngine::speak(const QStringList &clips)
{
    prepare();
    if (clips.size() == 1) {
        auto samples = clipSamples(clips.front());
        wake();
        const std::lock_guard guard(m_mixerLock);
        return m_mixer.speak(std::move(samples));
    }
    // Several parts go into one buffer, reserved at once: a long text never doubles it.
    const std::size_t gap = std::size_t(partGapSeconds * m_rate);
    std::size_t room = 0;
    for (const QString &clip : clips)
        room += gap + (m_speech && m_speech->isReady() ? m_speech->estimatedSamples(spokenText(clip)) : 0);
    auto all = std::make_shared<Samples>();
    all->reserve(room);
    for (const QString &clip : clips) {
        if (!all->empty())
            all->insert(all->end(), gap, 0);
        if (auto samples = m_recordings->recording(clip)) {
            all->insert(all->end(), samples->begin(), samples->end());
        } else if (const QString text = spokenText(clip); !text.isEmpty()) {
            const std::size_t from = all->size();
            m_speech->synthesizeInto(text, *all);
            limitPeaks(std::span(*all).subspan(from), m_rate);
        }
    }
    wake();
    const std::lock_guard guard(m_mixerLock);
    m_mixer.speak(std::move(all));
}

void SoundEngine::stopSpeaking()
{
    const std::lock_guard guard(m_mixerLock);
    m_mixer.stopSpeaking();
}

void SoundEngine::setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms, const QString &voiceFolder)
{
    m_spokenForms = spokenForms;
    if (voiceFolder != m_voiceFolder && m_recordings)  // another language's recordings
        m_recordings = std::make_unique<VoiceFolder>(voiceFolder, m_rate, [this] { return voiceLoudness(); });
    m_voiceFolder = voiceFolder;
    if (voice == m_voice)
        return;
    m_voice = voice;
    if (m_speech && !m_speech->setVoice(voice))
        std::fprintf(stderr, "labirinti: the voice '%s' of espeak-ng is missing: texts are spoken as before\n",
                     qPrintable(voice));
}

void SoundEngine::play(Effect effect)
{
    const auto i = std::size_t(effect);
    if (i < m_effects.size() && m_effects[i]) {
        wake();
        const std::lock_guard guard(m_mixerLock);
        m_mixer.play(m_effects[i]);
    }
}

void SoundEngine::silence()
{
    {
        const std::lock_guard guard(m_mixerLock);
        m_mixer.clear();
    }
    rest();
}

}  // namespace platform
