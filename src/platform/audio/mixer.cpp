/*
 * Adds the running text, the fading tail of a cut-off one and the effects into each output sample
 * as a float, then clamps the sum to 16 bits. A voice is a shared buffer with a read position,
 * which mixing advances until the buffer ends and the voice is dropped. Starting or stopping a
 * text moves the old one to the tail.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The gain's largest change per sample: going from 1 to 0.5 takes 110 samples.
constexpr float gainStep = 1.0f / 220;
}

void Mixer::fadeOutSpeech()
{
    if (!m_speech)
        return;
    m_tail = std::move(m_speech);
    m_tailLeft = cutFade;
}

void Mixer::speak(std::shared_ptr<const Samples> speech)
{
    fadeOutSpeech();
    // An empty buffer must stay out, since mix() reads a sample before it checks for the end.
    if (speech && !speech->empty())
        m_speech = std::make_unique<Voice>(Voice{std::move(speech), 0});
}

void Mixer::stopSpeaking() { fadeOutSpeech(); }

void Mixer::play(std::shared_ptr<const Samples> effect)
{
    if (effect && !effect->empty())
        m_effects.push_back({std::move(effect), 0});
}

void Mixer::clear()
{
    m_speech.reset();
    m_tail.reset();
    m_effects.clear();
}

void Mixer::mix(std::int16_t *out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        float sum = 0;
        // Taken before the reset below, so a text's last sample still counts as spoken.
        const bool speaking = m_speech != nullptr;
        if (m_speech) {
            sum += (*m_speech->samples)[m_speech->at++];
            if (m_speech->at >= m_speech->samples->size())
                m_speech.reset();
        }
        if (m_tail) {
            if (m_tailLeft == 0 || m_tail->at >= m_tail->samples->size()) {
                m_tail.reset();
            } else {
                // With cutFade 110 the weights run from 110/111 down to 1/111.
                sum += (*m_tail->samples)[m_tail->at++] * float(m_tailLeft) / float(cutFade + 1);
                --m_tailLeft;
            }
        }
        // The effects' gain glides to its new level over about 10 ms: a step would click.
        const float target = speaking ? effectGainUnderSpeech : 1.0f;
        m_effectGain += std::clamp(target - m_effectGain, -gainStep, gainStep);
        for (Voice &e : m_effects)
            sum += m_effectGain * (*e.samples)[e.at++];
        std::erase_if(m_effects, [](const Voice &e) { return e.at >= e.samples->size(); });
        out[i] = std::int16_t(std::clamp(std::lround(sum), -32768L, 32767L));
    }
}

}  // namespace platform
