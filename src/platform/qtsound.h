#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sound.h"

class QThread;
class QWidget;

namespace platform {

class SoundWorker;

// A symbol of the sound module, loaded if it is not yet; null without the module.
QFunctionPointer soundModuleSymbol(const char *symbol);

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

    // Speech and effects waiting for the worker, at most maxQueued: a worker held up (a voice
    // being synthesised) never makes them pile up. What would go past is dropped, as a sound
    // that late would only be noise; the switches and the language always get through.
    static constexpr int maxQueued = 64;
    int queued() const { return m_queued->load(); }

private:
    // Runs `request` in the worker; kept until the worker exists. A droppable one is dropped
    // when maxQueued are already waiting.
    void post(std::function<void(SoundWorker &)> request, bool droppable = false);

    QHash<QString, QString> m_spokenForms;
    QString m_voiceFolder;
    QString m_voice;
    // Made by open(), after the first frame: not even the thread's object costs the start-up.
    std::unique_ptr<QThread> m_thread;
    SoundWorker *m_worker = nullptr;  // lives in m_thread
    QList<std::function<void(SoundWorker &)>> m_pending;
    // Shared with the requests in the worker's queue, which may outlive this object.
    std::shared_ptr<std::atomic<int>> m_queued = std::make_shared<std::atomic<int>>(0);
    // The last speech asked for: speech cuts what is said before it, so an older one still
    // waiting is passed over.
    std::shared_ptr<std::atomic<std::uint64_t>> m_lastSpeech = std::make_shared<std::atomic<std::uint64_t>>(0);
    bool m_enabled = true;
    bool m_openWhenEnabled = false;  // open() came while the sound was off
};

}  // namespace platform
