/*
 * Turns a WAV file into mono 16-bit samples and changes their rate. loadWavFile() reads the whole
 * file within a size limit and hands the bytes to parseWav(), which walks the chunks, keeps the
 * format it meets and converts the first sound data after it; the limit on length is then applied
 * to the result. Refusals leave through refuse(), which fills in the reason when the caller gave a
 * place for it. resampled() is a separate step, left to the caller.
 */
#include "platform/audio/wavfile.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "files/boundedfile.h"

namespace platform {
namespace {

constexpr int minRate = 4000;
constexpr int maxRate = 192000;
// 20 s of 192 kHz 32-bit stereo is about 31 MB: anything larger is refused before it is read.
constexpr std::size_t maxFileBytes = 32 * 1024 * 1024;

// The top byte is widened first, since shifting a byte of 128 or more by 24 would overflow an int.
// Bytes 44 AC 00 00 (hex) give 44100.
std::uint32_t le32(const std::uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t *p) { return std::uint16_t(p[0] | p[1] << 8); }

std::optional<Pcm> refuse(QString *why, const char *reason)
{
    if (why)
        *why = QString::fromLatin1(reason);
    return std::nullopt;
}

// One sample on the 16-bit scale: 8-bit samples are unsigned around 128, the others signed.
double sampleValue(const std::uint8_t *s, int bits, bool floating)
{
    if (floating) {
        float f;
        std::memcpy(&f, s, 4);  // IEEE 754, little-endian like the rest of the file
        // NaN would pass through clamp(), so it becomes silence, as infinities do.
        return std::isfinite(f) ? std::clamp(double(f), -1.0, 1.0) * 32767.0 : 0.0;
    }
    switch (bits) {
    case 8: return (int(s[0]) - 128) * 256.0;
    case 16: return double(std::int16_t(le16(s)));
    // The three bytes fill the top of the word so that their sign bit becomes its sign; the
    // division returns to the 16-bit scale. Bytes 00 00 80 (hex) give -2147483648 / 65536 =
    // -32768.
    case 24: return double(std::int32_t(std::uint32_t(s[0]) << 8 | std::uint32_t(s[1]) << 16 | std::uint32_t(s[2]) << 24)) / 65536.0;
    default: return double(std::int32_t(le32(s))) / 65536.0;
    }
}

}  // namespace

std::optional<Pcm> parseWav(std::span<const std::uint8_t> bytes, QString *why)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return refuse(why, "not a RIFF/WAVE file");
    int channels = 0, bits = 0;
    bool floating = false;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // With at + 8 within the file, the subtraction bytes.size() - at - 8 below cannot wrap round.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t *chunk = bytes.data() + at;
        const bool isData = std::memcmp(chunk, "data", 4) == 0;
        std::size_t size = le32(chunk + 4);
        // The sound data runs to the end of the file when its size says more: a recording cut
        // short, or one written to a stream, whose size field holds a placeholder.
        if (size > bytes.size() - at - 8) {
            if (!isData)
                return refuse(why, "a chunk runs past the end of the file");
            size = bytes.size() - at - 8;
        }
        const std::uint8_t *body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16)
                return refuse(why, "format chunk too short");
            std::uint16_t tag = le16(body);
            if (tag == 0xFFFE && size >= 40)
                tag = le16(body + 24);  // WAVE_FORMAT_EXTENSIBLE: the sub-format's first word
            channels = le16(body + 2);
            rate = le32(body + 4);
            bits = le16(body + 14);
            floating = tag == 3;
            if (tag != 1 && tag != 3)
                return refuse(why, "not integer PCM or float samples");
            if (channels < 1 || channels > 2)
                return refuse(why, "not mono or stereo");
            if (rate < minRate || rate > maxRate)
                return refuse(why, "sample rate out of range");
            // Past these checks channels and bits are both above zero, so frameBytes below cannot
            // be 0.
            if (floating ? bits != 32 : bits != 8 && bits != 16 && bits != 24 && bits != 32)
                return refuse(why, floating ? "float samples not of 32 bits" : "not 8, 16, 24 or 32 bits per sample");
            haveFormat = true;
        } else if (isData) {
            if (!haveFormat)
                return refuse(why, "sound data before its format");
            const std::size_t sampleBytes = std::size_t(bits / 8);
            const std::size_t frameBytes = std::size_t(channels) * sampleBytes;
            // 10 bytes of 16-bit stereo make 10 / 4 = 2 frames.
            const std::size_t frames = size / frameBytes;  // a last frame cut short is dropped
            Pcm pcm;
            pcm.rate = int(rate);
            pcm.samples.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                double sum = 0;  // 16-bit scale
                for (int c = 0; c < channels; ++c)
                    sum += sampleValue(body + f * frameBytes + std::size_t(c) * sampleBytes, bits, floating);
                // The clamp matters even for one channel: the highest 24-bit sample, 8388607,
                // comes to 32767.996 and rounds to 32768.
                pcm.samples[f] = std::int16_t(std::clamp(std::lround(sum / channels), -32768L, 32767L));
            }
            if (pcm.samples.empty())
                return refuse(why, "no sound in it");
            return pcm;
        }
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    return refuse(why, haveFormat ? "no sound data" : "no format chunk");
}

std::optional<Pcm> loadWavFile(const QString &path, double maxSeconds, QString *why)
{
    auto read = files::readBoundedFile(QFile::encodeName(path).constData(), maxFileBytes);
    if (auto *failure = std::get_if<files::ReadFailure>(&read)) {
        switch (failure->fault) {
        case files::ReadFault::NotRegular:
            return refuse(why, "not a regular file");
        case files::ReadFault::TooBig:
            return refuse(why, "too large");
        case files::ReadFault::Missing:
        case files::ReadFault::Unreadable:
            break;
        }
        return refuse(why, "cannot be read");
    }
    const std::string &bytes = std::get<std::string>(read);
    if (bytes.empty())
        return refuse(why, "empty");
    auto pcm = parseWav({reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()}, why);
    if (pcm && pcm->seconds() > maxSeconds)
        return refuse(why, "longer than allowed");
    return pcm;
}

std::vector<std::int16_t> resampled(const Pcm &pcm, int rate)
{
    if (pcm.rate == rate || pcm.samples.empty())
        return pcm.samples;
    // Input samples for each output sample: from 44100 to 22050 it is 2, so 100 samples become 50,
    // and a single sample becomes none.
    const double step = double(pcm.rate) / rate;
    const auto n = std::size_t(double(pcm.samples.size()) / step);
    std::vector<std::int16_t> out(n);
    const std::size_t last = pcm.samples.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = double(i) * step;
        const auto k = std::min(std::size_t(x), last);
        const double frac = x - double(k);
        // From the last sample on, b equals a, so the end is held: two samples at doubled rate are
        // read at 0, 0.5, 1 and 1.5.
        const double a = pcm.samples[k], b = pcm.samples[std::min(k + 1, last)];
        // The result lies between a and b, so it fits 16 bits without a clamp; the cast cuts the
        // fraction, 150.5 becoming 150.
        out[i] = std::int16_t(a + (b - a) * frac);
    }
    return out;
}

}  // namespace platform
