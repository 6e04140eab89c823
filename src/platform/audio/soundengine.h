#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <mutex>

#include "platform/audio/mixer.h"
#include "platform/audio/voicefolder.h"
#include "platform/sound.h"
#include "platform/soundbackend.h"

class QTimer;

namespace platform {

class PulseSink;
class Speech;

// Says, once per process for each `why`, that the game goes on silently.
void reportSilent(const char *why);

// The worker side of QtSound: every function runs in the sound thread. The mixer is shared with
// the sound server's stream, which pulls from it in libpulse's thread.
class SoundEngine final : public QObject, public SoundBackend {
    Q_OBJECT
public:
    static constexpr double maxRecordedSeconds = VoiceFolder::maxRecordedSeconds;

    SoundEngine(QHash<QString, QString> spokenForms, QString voiceFolder, QString voice);
    ~SoundEngine() override;

    // The voice and the effects, without a sound server (open() does it first).
    void prepare();
    int rate() const { return m_rate; }
    // Prepares, and opens the stream to the sound server for the first sound.
    void open();
    void close();
    void speak(const QStringList &clips) override;
    void stopSpeaking() override;
    void setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms, const QString &voiceFolder) override;
    void play(Effect effect) override;
    void silence() override;

    // The samples of one clip: the recorded file when there is a good one, else the voice's.
    std::shared_ptr<const Samples> clipSamples(const QString &clip);
    // The built-in voice's speech loudness, which every recording is brought to.
    double voiceLoudness();

private:
    // The stream to the sound server runs only while there is something to play: wake() starts
    // it (and is called before every sound; after a failure it looks for the server again),
    // rest() stops it, onIdleCheck() rests it when idle.
    void wake();
    void rest();
    void onIdleCheck();
    std::shared_ptr<const Samples> voiceSamples(const QString &text) const;
    QString spokenText(const QString &clip) const;

    QHash<QString, QString> m_spokenForms;
    QString m_voiceFolder;
    QString m_voice;  // espeak-ng's name of the voice
    int m_rate = 22050;
    std::unique_ptr<Speech> m_speech;
    std::unique_ptr<VoiceFolder> m_recordings;
    double m_voiceLoudness = -1;  // not measured yet
    mutable std::mutex m_mixerLock;
    Mixer m_mixer;
    std::unique_ptr<PulseSink> m_sink;
    QTimer *m_idleTimer = nullptr;
    int m_idleChecks = 0;
    std::array<std::shared_ptr<const Samples>, effectCount> m_effects;
};

}  // namespace platform
