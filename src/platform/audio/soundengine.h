#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "platform/audio/mixer.h"
#include "platform/sound.h"
#include "platform/soundbackend.h"

class QAudioSink;
class QTimer;

namespace platform {

class MixerDevice;
class Speech;

// Installs, once per process, the message handler that folds what Qt Multimedia prints about a
// missing, busy or vanished sound device into one line of our own; other messages pass through.
void installSoundMessageFold();
// Says, once per process, that the game goes on silently; later calls print nothing.
void reportSilent(const char *why);

// The worker side of QtSound: every function runs in the sound thread.
class SoundEngine final : public QObject, public SoundBackend {
    Q_OBJECT
public:
    static constexpr double maxRecordedSeconds = 20.0;

    SoundEngine(QHash<QString, QString> spokenForms, QString voiceFolder, QString voice);
    ~SoundEngine() override;

    // The voice and the effects, without a sound device (open() does it first).
    void prepare();
    int rate() const { return m_rate; }
    void open();
    void close();
    void speak(const QStringList &clips) override;
    void stopSpeaking() override;
    void setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms, const QString &voiceFolder) override;
    void play(Effect effect) override;
    void silence() override;

    // The samples of one clip: the recorded file when there is a good one, else the voice's.
    std::shared_ptr<const Samples> clipSamples(const QString &clip);

private:
    void onSinkState();
    // The stream to the sound device runs only while there is something to play: wake() starts
    // it (and is called before every sound), rest() stops it, onIdleCheck() rests it when idle.
    void wake();
    void rest();
    void onIdleCheck();
    std::shared_ptr<const Samples> recorded(const QString &clip);  // a good recorded clip, or null
    QString spokenText(const QString &clip) const;

    QHash<QString, QString> m_spokenForms;
    QString m_voiceFolder;
    QString m_voice;  // espeak-ng's name of the voice
    int m_rate = 22050;
    std::unique_ptr<Speech> m_speech;
    Mixer m_mixer;
    MixerDevice *m_device = nullptr;
    QAudioDevice m_output;
    QAudioFormat m_format;
    bool m_usable = false;  // a device was found and has not failed
    QAudioSink *m_sink = nullptr;  // only while there is something to play
    QTimer *m_idleTimer = nullptr;
    int m_idleChecks = 0;
    std::array<std::shared_ptr<const Samples>, effectCount> m_effects;
    QHash<QString, std::shared_ptr<const Samples>> m_recorded;  // checked files; null: none or refused
};

}  // namespace platform
