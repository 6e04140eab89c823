#pragma once

// The voice: espeak-ng through its library, synthesising into memory (no audio device of its own:
// speech.cpp keeps the library from opening one). espeak-ng keeps global state: use one Speech at
// a time, from one thread.

#include <QString>
#include <cstdint>
#include <vector>

namespace platform {

class Speech {
public:
    // `voice`: espeak-ng's name of a language's voice ("it").
    explicit Speech(const QString &voice);
    ~Speech();
    Speech(const Speech &) = delete;
    Speech &operator=(const Speech &) = delete;

    // The voice of another language from now on; false, and the voice unchanged, when espeak-ng
    // lacks it.
    bool setVoice(const QString &voice);
    // Ready once a voice is set.
    bool isReady() const { return m_rate > 0 && !m_voice.isEmpty(); }
    int rate() const { return m_rate; }  // samples per second of what synthesize() returns
    // `text` read aloud in the voice's language, mono; empty when the voice is not ready.
    std::vector<std::int16_t> synthesize(const QString &text) const;
    // The same, appended to `out`.
    void synthesizeInto(const QString &text, std::vector<std::int16_t> &out) const;
    // About how many samples `text` takes, a little more rather than less: room reserved at
    // once, so a long text never doubles its buffer on the way.
    std::size_t estimatedSamples(const QString &text) const;

private:
    int m_rate = 0;
    QString m_voice;  // empty until one is set
};

}  // namespace platform
