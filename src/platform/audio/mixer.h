#pragma once

// What the loudspeaker plays at each moment: one spoken text at a time and any number of effects
// over it, mixed into the stream the sound device pulls. Plain arithmetic, no threads: the
// sound's worker owns one and calls it from its own thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

using Samples = std::vector<std::int16_t>;

class Mixer {
public:
    // Effects play at this gain while a text is spoken, so the voice stays clear over them.
    static constexpr float effectGainUnderSpeech = 0.5f;
    // A cut-off text fades out over this many samples instead of stopping with a click.
    static constexpr std::size_t cutFade = 110;

    // Starts `speech` in place of whatever is spoken (which fades out quickly).
    void speak(std::shared_ptr<const Samples> speech);
    void stopSpeaking();
    void play(std::shared_ptr<const Samples> effect);
    // Silence at once: everything playing is dropped.
    void clear();

    bool isSpeaking() const { return m_speech != nullptr; }
    bool isSilent() const { return !m_speech && !m_tail && m_effects.empty(); }
    // The next `count` samples of the stream.
    void mix(std::int16_t *out, std::size_t count);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t at = 0;
    };
    void fadeOutSpeech();

    std::unique_ptr<Voice> m_speech;
    std::unique_ptr<Voice> m_tail;  // the last moment of a cut-off text, fading out
    std::size_t m_tailLeft = 0;
    std::vector<Voice> m_effects;
    float m_effectGain = 1.0f;
};

}  // namespace platform
