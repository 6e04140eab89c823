#pragma once

// Reader of the WAV files a parent records: RIFF/WAVE, integer PCM of 8, 16, 24 or 32 bits or
// 32-bit float, plain or WAVE_FORMAT_EXTENSIBLE, mono or stereo, any rate from 4 to 192 kHz. The
// sound data runs at most to the end of the file, whatever its size field says (streamed files). The files come from outside the program: every size is
// checked against the bytes actually there, and anything else is refused with a reason.

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct Pcm {
    int rate = 0;
    std::vector<std::int16_t> samples;  // mono
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// The sound in `bytes`, mixed to mono; nullopt with `why` set when it is not a WAV we read.
std::optional<Pcm> parseWav(std::span<const std::uint8_t> bytes, QString *why);

// The file at `path`, refused unless it is a regular file of a readable WAV that holds between
// one sample and `maxSeconds` of sound. Never opens anything but a regular file (a fifo would
// block), never reads more than a bounded size.
std::optional<Pcm> loadWavFile(const QString &path, double maxSeconds, QString *why);

// `pcm` at `rate`, by linear interpolation.
std::vector<std::int16_t> resampled(const Pcm &pcm, int rate);

}  // namespace platform
