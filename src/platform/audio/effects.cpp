#include "platform/audio/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// A note of a melody or a layer of a sound: from `start` for `length` seconds.
struct Note {
    double start;
    double length;
    double hz;
    double level;       // peak, full scale = 1
    double endHz = 0;   // a glide to this pitch when set
    double decay = 0;   // exponential decay per second, 0 for a flat sustain
    double bright = 0;  // level of the second and third harmonics, for a rounder or a buzzier tone
};

// Rises and falls along half a cosine, so the sound starts and ends at zero with no step.
double fade(double t, double length, double attack, double release)
{
    if (t < 0 || t >= length)
        return 0;
    double g = 1;
    if (t < attack)
        g *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    if (length - t < release)
        g *= 0.5 - 0.5 * std::cos(std::numbers::pi * (length - t) / release);
    return g;
}

std::vector<std::int16_t> render(std::initializer_list<Note> notes, int rate, double attack, double release)
{
    double total = 0;
    for (const Note &n : notes)
        total = std::max(total, n.start + n.length);
    std::vector<double> mix(std::size_t(total * rate) + 1, 0.0);
    for (const Note &n : notes) {
        double phase = 0;
        const auto first = std::size_t(n.start * rate);
        const auto count = std::size_t(n.length * rate);
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / rate;
            const double hz = n.endHz > 0 ? n.hz + (n.endHz - n.hz) * t / n.length : n.hz;
            phase += twoPi * hz / rate;
            const double tone = std::sin(phase) + n.bright * (std::sin(2 * phase) / 2 + std::sin(3 * phase) / 3);
            const double envelope = fade(t, n.length, attack, release) * (n.decay > 0 ? std::exp(-n.decay * t) : 1.0);
            mix[first + i] += n.level * envelope * tone / (1 + n.bright * 0.83);
        }
    }
    std::vector<std::int16_t> out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(),
                   [](double v) { return std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); });
    out.back() = 0;  // the last sample of a note that ends there rounds to zero anyway
    return out;
}

}  // namespace

std::vector<std::int16_t> effectSamples(Effect effect, int rate)
{
    switch (effect) {
    case Effect::Buzz:  // a low, round buzz with a slow wobble of pitch
        return render({{0, 0.32, 150, 0.22, 135, 0, 0.9}}, rate, 0.02, 0.08);
    case Effect::Whoop:  // a gliding fall, like something sliding away
        return render({{0, 0.38, 720, 0.2, 260, 2.0}}, rate, 0.03, 0.12);
    case Effect::Chime:  // two bell notes, the second higher, ringing out
        return render({{0, 0.9, 784, 0.16, 0, 4.0, 0.3}, {0.12, 0.78, 1175, 0.14, 0, 4.0, 0.3}}, rate, 0.005, 0.2);
    case Effect::Tick:  // a tiny wooden tick
        return render({{0, 0.04, 1600, 0.12, 0, 60}}, rate, 0.002, 0.015);
    case Effect::Click:  // a soft double tone, lower than the tick
        return render({{0, 0.06, 900, 0.1, 0, 40}, {0, 0.06, 1350, 0.06, 0, 50}}, rate, 0.002, 0.02);
    case Effect::Bounce:  // a rubbery boing that rises and falls away
        return render({{0, 0.3, 180, 0.22, 420, 6.0, 0.4}}, rate, 0.005, 0.08);
    case Effect::Fanfare:  // C E G, then a held high C
        return render({{0, 0.16, 523.25, 0.15, 0, 2, 0.5},
                       {0.15, 0.16, 659.25, 0.15, 0, 2, 0.5},
                       {0.30, 0.16, 783.99, 0.15, 0, 2, 0.5},
                       {0.45, 0.6, 1046.5, 0.17, 0, 2.5, 0.5}},
                      rate, 0.01, 0.06);
    case Effect::Tune:  // a gentle falling E D C
        return render({{0, 0.32, 659.25, 0.13, 0, 2}, {0.3, 0.32, 587.33, 0.13, 0, 2}, {0.6, 0.55, 523.25, 0.14, 0, 2.5}},
                      rate, 0.02, 0.1);
    }
    return {};
}

}  // namespace platform
