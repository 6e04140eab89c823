#include "platform/audio/soundengine.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/audio/effects.h"
#include "platform/audio/speech.h"
#include "platform/audio/wavfile.h"

namespace platform {

// The stream the sound device pulls: always full, silence when nothing plays.
class MixerDevice final : public QIODevice {
public:
    // Unbuffered: a buffered QIODevice would read ahead 16 KiB, a third of a second that every
    // new sound would wait behind.
    explicit MixerDevice(Mixer &mixer) : m_mixer(mixer) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 20; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const auto count = std::size_t(maxSize / 2);
        m_mixer.mix(reinterpret_cast<std::int16_t *>(data), count);
        return qint64(count * 2);
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    Mixer &m_mixer;
};

namespace {

// The device's own buffer: what a new sound waits behind at most.
constexpr int bufferMilliseconds = 60;
// Between the parts of one utterance, as between words.
constexpr double partGapSeconds = 0.08;
// The stream closes after this many idle checks in a row found nothing to play, so the sound
// server can suspend its sink; the next sound opens it again.
constexpr int idleCheckMilliseconds = 500;
constexpr int idleChecksBeforeRest = 4;

std::atomic<bool> silentReported{false};
// Written by the worker when it installs the fold, read by any thread that prints.
std::atomic<QtMessageHandler> previousHandler{nullptr};

bool isAboutSoundDevice(const QMessageLogContext &context, const QString &message)
{
    // The game itself prints only from the interface thread: whatever the sound's worker or the
    // sound server's client threads print is about the device.
    if (QCoreApplication *app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
        return true;
    const char *category = context.category ? context.category : "";
    return qstrncmp(category, "qt.multimedia", 13) == 0 || message.contains(QLatin1String("PulseAudio")) ||
           message.contains(QLatin1String("audio device")) || message.contains(QLatin1String("pa_")) ||
           message.contains(QLatin1String("Stream error"));
}

void foldSoundMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg && isAboutSoundDevice(context, message)) {
        reportSilent("no sound device");
        return;
    }
    if (const QtMessageHandler previous = previousHandler.load())
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

}  // namespace

void installSoundMessageFold()
{
    static std::atomic<bool> installed{false};
    if (!installed.exchange(true))
        previousHandler.store(qInstallMessageHandler(foldSoundMessages));
}

void reportSilent(const char *why)
{
    if (!silentReported.exchange(true))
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
}

void SoundEngine::open()
{
    prepare();

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        reportSilent("no sound device");
        return;
    }
    m_output = device;
    m_format.setSampleRate(m_rate);
    m_format.setChannelCount(1);
    m_format.setSampleFormat(QAudioFormat::Int16);
    m_device = new MixerDevice(m_mixer);
    m_usable = true;
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(idleCheckMilliseconds);
    connect(m_idleTimer, &QTimer::timeout, this, &SoundEngine::onIdleCheck);
    wake();
}

void SoundEngine::wake()
{
    m_idleChecks = 0;
    if (!m_usable || m_sink)
        return;
    // A new sink each time: a stopped QAudioSink started again stays silent.
    m_sink = new QAudioSink(m_output, m_format, this);
    m_sink->setBufferSize(m_format.bytesForDuration(bufferMilliseconds * 1000));
    connect(m_sink, &QAudioSink::stateChanged, this, &SoundEngine::onSinkState);
    m_sink->start(m_device);
    onSinkState();
    if (m_sink)
        m_idleTimer->start();
}

void SoundEngine::rest()
{
    if (m_idleTimer)
        m_idleTimer->stop();
    // Closed, not suspended: a suspended stream stays open at the sound server.
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
}

void SoundEngine::onIdleCheck()
{
    // Silent on several checks in a row: the last sound has long left the device's buffer.
    m_idleChecks = m_mixer.isSilent() ? m_idleChecks + 1 : 0;
    if (m_idleChecks >= idleChecksBeforeRest)
        rest();
}

void SoundEngine::onSinkState()
{
    // An underrun (the worker was late) is no failure: the stream goes on with the next pull.
    if (!m_sink || m_sink->error() == QAudio::NoError || m_sink->error() == QAudio::UnderrunError)
        return;
    // A busy device, or a sound server that went away: silent from now on.
    reportSilent("the sound device failed");
    m_sink->disconnect(this);
    m_sink->deleteLater();
    m_sink = nullptr;
    m_usable = false;
    m_idleTimer->stop();
    m_mixer.clear();
}

void SoundEngine::close()
{
    rest();
    m_usable = false;
    delete m_device;
    m_device = nullptr;
    m_speech.reset();
}

std::shared_ptr<const Samples> SoundEngine::recorded(const QString &clip)
{
    if (m_voiceFolder.isEmpty() || clip.isEmpty() || clip.contains(u'/'))
        return nullptr;
    auto found = m_recorded.find(clip);
    if (found == m_recorded.end()) {
        const QString path = QDir(m_voiceFolder).filePath(clip + QLatin1String(".wav"));
        std::shared_ptr<const Samples> samples;
        if (QFileInfo::exists(path)) {
            QString why;
            if (auto pcm = loadWavFile(path, maxRecordedSeconds, &why))
                samples = std::make_shared<const Samples>(resampled(*pcm, m_rate));
            else
                std::fprintf(stderr, "labirinti: %s skipped (%s): the built-in voice speaks instead\n",
                             qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(why));
        }
        found = m_recorded.insert(clip, samples);
    }
    return *found;
}

QString SoundEngine::spokenText(const QString &clip) const
{
    // A clip made of digits is a number, which the voice reads as one.
    const bool number = !clip.isEmpty() && clip.size() <= 6 &&
                        std::all_of(clip.begin(), clip.end(), [](QChar c) { return c.isDigit(); });
    return m_spokenForms.value(clip, number ? clip : QString());
}

std::shared_ptr<const Samples> SoundEngine::clipSamples(const QString &clip)
{
    if (auto samples = recorded(clip))
        return samples;
    const QString text = spokenText(clip);
    if (text.isEmpty() || !m_speech || !m_speech->isReady())
        return nullptr;
    return std::make_shared<const Samples>(m_speech->synthesize(text));
}

void SoundEngine::speak(const QStringList &clips)
{
    if (clips.size() == 1) {
        wake();
        return m_mixer.speak(clipSamples(clips.front()));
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
        if (auto samples = recorded(clip))
            all->insert(all->end(), samples->begin(), samples->end());
        else if (const QString text = spokenText(clip); !text.isEmpty() && m_speech)
            m_speech->synthesizeInto(text, *all);
    }
    wake();
    m_mixer.speak(std::move(all));
}

void SoundEngine::stopSpeaking() { m_mixer.stopSpeaking(); }

void SoundEngine::setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms, const QString &voiceFolder)
{
    m_spokenForms = spokenForms;
    if (voiceFolder != m_voiceFolder)
        m_recorded.clear();  // another language's recordings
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
    if (i < m_effects.size()) {
        wake();
        m_mixer.play(m_effects[i]);
    }
}

void SoundEngine::silence()
{
    m_mixer.clear();
    rest();
}

}  // namespace platform
