#pragma once

// The part of the loudspeaker that needs libpulse and espeak-ng lives in a module
// of its own (liblabirinti-sound.so), loaded by the sound's worker after the first frame: linked
// into the program, those libraries would be loaded, and paid for, before the first frame.

#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/sound.h"

namespace platform {

// Every call comes from the sound's worker thread, the thread that made the backend.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void speak(const QStringList &clips) = 0;
    virtual void stopSpeaking() = 0;
    // What Sound::setLanguage asks.
    virtual void setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms,
                             const QString &voiceFolder) = 0;
    virtual void play(Effect effect) = 0;
    virtual void silence() = 0;
};

// The module's one entry point: opens the voice and the stream to the sound server (silent, with
// one line on standard error, when there is none) and returns the backend.
// `voice`: espeak-ng's name of the voice the spoken forms are in.
using MakeSoundBackend = SoundBackend *(*)(const QHash<QString, QString> &spokenForms, const QString &voiceFolder,
                                           const QString &voice);
inline constexpr const char *makeSoundBackendSymbol = "labirinti_make_sound_backend";

}  // namespace platform
