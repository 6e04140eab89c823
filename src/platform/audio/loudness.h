#pragma once

// Loudness of speech, and the gain that brings a recording to the voice's: plain arithmetic on
// mono 16-bit samples.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/microphone.h"

namespace platform {

// The built-in voice and every recording peak at no more than this (full scale 1).
inline constexpr double peakLimit = 0.9;

// The RMS (full scale 1) of the 20 ms windows that hold sound, so that the pauses between words
// and the silence around them do not count; 0 when nothing is heard.
double speechLoudness(const std::vector<std::int16_t> &samples, int rate);

// `samples` with their peaks brought down to `limit`: the gain drops smoothly just before a peak
// and comes back over about 50 ms, so the limit holds without a click.
void limitPeaks(std::span<std::int16_t> samples, int rate, double limit = peakLimit);

// `samples` amplified or attenuated to the speech loudness `target`, then peak-limited.
void bringToLoudness(std::vector<std::int16_t> &samples, int rate, double target);

// A run of this many samples or more at full scale is the microphone clipping; a voice that
// reaches full scale for a sample or two is not.
inline constexpr int clippedRun = 3;
// A take with this many clipped runs or more is clipped.
inline constexpr int clippedRunsAtMost = 3;

// Whether a take is good, silent or clipped, in that order of checks: a silent take is never
// called clipped.
TakeVerdict judgeTake(const std::vector<std::int16_t> &samples, int rate);

}  // namespace platform
