#pragma once

#include <QHash>
#include <QString>
#include <QThread>

#include "platform/sound.h"

class QWidget;

namespace platform {

class SoundWorker;

// The real loudspeaker. A worker thread loads the sound module (Qt Multimedia's QAudioSink,
// espeak-ng, recorded clips, effects mixed under speech) once the first frame is out, and does
// all the work; the interface thread only posts requests, which never wait. Without the module,
// the voice or a sound device the game is silent, with one line on standard error.
class QtSound final : public Sound {
public:
    // `spokenForms`: what the voice says for each clip name. `voiceFolder`: where recorded
    // `<clip>.wav` files replace the synthetic voice, clip by clip.
    QtSound(QHash<QString, QString> spokenForms, QString voiceFolder);
    ~QtSound() override;

    // Opens the sound off the interface thread once `window` has painted its first frame, so the
    // start-up never waits for audio. Requests made before are kept and played then.
    void openAfterFirstFrame(QWidget *window);
    // Opens it now (off the interface thread all the same).
    void open();

    void speak(const QStringList &clips) override;
    void stopSpeaking() override;
    void play(Effect effect) override;
    void setEnabled(bool on) override;
    bool isEnabled() const override { return m_enabled; }

private:
    QThread m_thread;
    SoundWorker *m_worker = nullptr;  // lives in m_thread
    bool m_enabled = true;
};

}  // namespace platform
