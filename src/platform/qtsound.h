#pragma once

#include <QHash>
#include <QString>
#include <QThread>
#include <atomic>

#include "platform/sound.h"

class QWidget;

namespace platform {

class SoundEngine;

// The real loudspeaker: Qt Multimedia's QAudioSink, pulled by a worker thread that synthesises
// the voice, reads recorded clips and mixes effects under speech. The interface thread only posts
// requests. Any trouble with the sound device makes it silent, with one line on standard error.
class QtSound final : public Sound {
public:
    // `spokenForms`: what the voice says for each clip name. `voiceFolder`: where recorded
    // `<clip>.wav` files replace the synthetic voice, clip by clip.
    QtSound(QHash<QString, QString> spokenForms, QString voiceFolder);
    ~QtSound() override;

    // Opens the voice and the sound device off the interface thread once `window` has painted
    // its first frame, so the start-up never waits for audio. Requests made before are kept.
    void openAfterFirstFrame(QWidget *window);
    // Opens them now (off the interface thread all the same).
    void open();

    void speak(const QStringList &clips) override;
    void stopSpeaking() override;
    void play(Effect effect) override;
    void setEnabled(bool on) override;
    bool isEnabled() const override { return m_enabled; }

private:
    QThread m_thread;
    SoundEngine *m_engine = nullptr;  // lives in m_thread
    bool m_enabled = true;
};

}  // namespace platform
