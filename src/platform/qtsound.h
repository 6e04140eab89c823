#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "platform/sound.h"

class QThread;
class QWidget;

namespace platform {

class SoundWorker;

// The real loudspeaker. A worker thread loads the sound module (a PulseAudio stream, espeak-ng,
// recorded clips, effects mixed under speech) once the first frame is out, and does all the
// work; the interface thread only posts requests, which never wait, and waits for the worker's
// end at most half a second. Without the module, the voice or a sound server the game is
// silent, with one line on standard error.
class QtSound final : public Sound {
public:
    // `spokenForms`: what the voice says for each clip name, in espeak-ng's `voice`.
    // `voiceFolder`: where recorded `<clip>.wav` files replace the synthetic voice, clip by clip.
    QtSound(QHash<QString, QString> spokenForms, QString voiceFolder, QString voice);
    ~QtSound() override;

    // Opens the sound off the interface thread once `window` has painted its first frame, so the
    // start-up never waits for audio. Requests made before are kept and played then.
    void openAfterFirstFrame(QWidget *window);
    // Opens it now (off the interface thread all the same); while the sound is off, at the
    // first switch-on instead.
    void open();

    void speak(const QStringList &clips) override;
    void stopSpeaking() override;
    void setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms, const QString &voiceFolder) override;
    void play(Effect effect) override;
    void setEnabled(bool on) override;
    bool isEnabled() const override { return m_enabled; }

private:
    // Runs `request` in the worker; kept until the worker exists.
    void post(std::function<void(SoundWorker &)> request);

    QHash<QString, QString> m_spokenForms;
    QString m_voiceFolder;
    QString m_voice;
    // Made by open(), after the first frame: not even the thread's object costs the start-up.
    std::unique_ptr<QThread> m_thread;
    SoundWorker *m_worker = nullptr;  // lives in m_thread
    QList<std::function<void(SoundWorker &)>> m_pending;
    bool m_enabled = true;
    bool m_openWhenEnabled = false;  // open() came while the sound was off
};

}  // namespace platform
