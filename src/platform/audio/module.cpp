// The entry point of the sound module, looked up by name when the worker loads it.

#include "platform/audio/pulsesource.h"
#include "platform/audio/soundengine.h"
#include "platform/microphone.h"
#include "platform/soundbackend.h"

#include <malloc.h>

extern "C" Q_DECL_EXPORT platform::SoundBackend *labirinti_make_sound_backend(const QHash<QString, QString> &spokenForms,
                                                                              const QString &voiceFolder,
                                                                              const QString &voice)
{
    // glibc raises its mmap threshold after the first large free, and from then on a spoken
    // text's buffer (half a megabyte for the longest) comes from the heap and stays resident
    // once freed; a fixed threshold hands each one back to the system when it has been heard.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    auto *engine = new platform::SoundEngine(spokenForms, voiceFolder, voice);
    engine->open();
    return engine;
}

// The grown-ups' corner records through the same module, from the window's thread.
extern "C" Q_DECL_EXPORT platform::Microphone *labirinti_make_microphone(int rate)
{
    return new platform::PulseSource(rate);
}
