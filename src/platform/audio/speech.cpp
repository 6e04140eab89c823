#include "platform/audio/speech.h"

#include <espeak-ng/speak_lib.h>

// espeak-ng 1.51 makes an audio device of its own in espeak_Initialize whatever the output mode:
// pcaudiolib's, which connects to the sound server (and waits on a frozen one). The voice here
// only synthesises into memory, so this program gives the library that function itself: the
// dynamic linker finds it before pcaudiolib's, and espeak-ng goes on without a device, as it does
// on a machine with no sound at all.
extern "C" __attribute__((visibility("default"))) struct audio_object *create_audio_device_object(const char *, const char *,
                                                                                                const char *)
{
    return nullptr;
}

namespace platform {
namespace {

// Slower than espeak-ng's 175 words a minute: the listeners are five.
constexpr int wordsPerMinute = 150;

int collect(short *wav, int count, espeak_EVENT *events)
{
    auto *out = static_cast<std::vector<std::int16_t> *>(events->user_data);
    if (wav && count > 0 && out)
        out->insert(out->end(), wav, wav + count);
    return 0;
}

// espeak-ng is set up once per process and never terminated: espeak_Terminate() of 1.51 waits
// forever on its own idle thread.
int initialisedRate()
{
    static const int rate = [] {
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r <= 0)
            return 0;
        espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
        espeak_SetSynthCallback(collect);
        return r;
    }();
    return rate;
}

}  // namespace

Speech::Speech(const QString &voice) : m_rate(initialisedRate())
{
    setVoice(voice);
}

bool Speech::setVoice(const QString &voice)
{
    if (m_rate <= 0)
        return false;
    if (espeak_SetVoiceByName(voice.toUtf8().constData()) != EE_OK)
        return false;
    // A voice file may bring a speed of its own: ours holds for every voice.
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    m_voice = voice;
    return true;
}

Speech::~Speech() = default;

std::size_t Speech::estimatedSamples(const QString &text) const
{
    // At 150 words a minute an Italian sentence takes about 65 ms a character.
    return std::size_t(double(text.size()) * 0.075 * m_rate) + std::size_t(m_rate / 2);
}

std::vector<std::int16_t> Speech::synthesize(const QString &text) const
{
    std::vector<std::int16_t> out;
    out.reserve(estimatedSamples(text));
    synthesizeInto(text, out);
    return out;
}

void Speech::synthesizeInto(const QString &text, std::vector<std::int16_t> &out) const
{
    if (!isReady())
        return;
    const QByteArray utf8 = text.toUtf8();
    // espeakPHONEMES: a word between [[ and ]] is read as espeak-ng's phonemes, as the
    // command line reads it; the catalogues use it where a voice stresses a word wrongly.
    espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr,
                 &out);
}

}  // namespace platform
