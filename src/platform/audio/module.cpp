// The entry point of the sound module, looked up by name when the worker loads it.

#include "platform/audio/soundengine.h"
#include "platform/soundbackend.h"

extern "C" Q_DECL_EXPORT platform::SoundBackend *labirinti_make_sound_backend(const QHash<QString, QString> &spokenForms,
                                                                              const QString &voiceFolder)
{
    platform::installSoundMessageFold();
    auto *engine = new platform::SoundEngine(spokenForms, voiceFolder);
    engine->open();
    return engine;
}
