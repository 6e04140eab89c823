#include "platform/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {
// A window quieter than this fraction of the loudest one is a pause.
constexpr double pauseFraction = 0.1;
}

double speechLoudness(const std::vector<std::int16_t> &samples, int rate)
{
    const std::size_t window = std::max<std::size_t>(1, std::size_t(rate / 50));
    std::vector<double> energies;
    for (std::size_t at = 0; at < samples.size(); at += window) {
        const std::size_t end = std::min(samples.size(), at + window);
        double sum = 0;
        for (std::size_t i = at; i < end; ++i)
            sum += double(samples[i]) * samples[i];
        energies.push_back(sum / double(end - at) / (32768.0 * 32768.0));
    }
    if (energies.empty())
        return 0;
    const double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0;
    std::size_t count = 0;
    for (double e : energies)
        if (e > 0 && e >= loudest * pauseFraction * pauseFraction) {
            sum += e;
            ++count;
        }
    return count ? std::sqrt(sum / double(count)) : 0.0;
}

namespace {

// `wide` (16-bit scale, any size) peak-limited into `out`. The gain each sample needs on its own,
// then ramps that never rise faster than these steps: down over 2 ms before a peak, up over 50 ms
// after it. Each ramp only lowers the gain, so every sample stays under the ceiling.
template <typename Wide>
void limitInto(const Wide &wide, int rate, double limit, std::span<std::int16_t> out)
{
    const double ceiling = limit * 32767.0;
    const std::size_t n = wide.size();
    std::vector<float> gain(n);  // a long text's gains in 4 bytes a sample
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::abs(double(wide[i]));
        gain[i] = a > ceiling ? float(ceiling / a) : 1.0f;
    }
    const float attack = float(1.0 / std::max(1.0, rate * 0.002));
    const float release = float(1.0 / std::max(1.0, rate * 0.05));
    for (std::size_t i = n; i-- > 1;)
        gain[i - 1] = std::min(gain[i - 1], gain[i] + attack);
    for (std::size_t i = 1; i < n; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + release);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = std::int16_t(std::clamp(std::lround(double(wide[i]) * gain[i]), -32767L, 32767L));
}

}  // namespace

void limitPeaks(std::span<std::int16_t> samples, int rate, double limit)
{
    limitInto(samples, rate, limit, samples);  // each sample is read before it is written
}

void bringToLoudness(std::vector<std::int16_t> &samples, int rate, double target)
{
    const double loudness = speechLoudness(samples, rate);
    if (loudness <= 0 || target <= 0)
        return;
    const double gain = target / loudness;
    std::vector<float> wide(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        wide[i] = float(samples[i] * gain);
    limitInto(wide, rate, peakLimit, samples);
}

TakeVerdict judgeTake(const std::vector<std::int16_t> &samples, int rate)
{
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    if (samples.empty() || peak < silentPeak * 32768.0 || speechLoudness(samples, rate) <= 0)
        return TakeVerdict::Silent;
    int runs = 0;
    int run = 0;
    for (std::int16_t s : samples) {
        // The rails: 32767 and -32768, and -32767 where a converter keeps the range symmetric.
        run = std::abs(int(s)) >= 32767 ? run + 1 : 0;
        if (run == clippedRun)
            ++runs;
    }
    return runs >= clippedRunsAtMost ? TakeVerdict::Clipped : TakeVerdict::Good;
}

}  // namespace platform
