#include "platform/audio/wavfile.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int minRate = 4000;
constexpr int maxRate = 192000;
// 20 s of 192 kHz 16-bit stereo is about 15 MB: anything larger is refused before it is read.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

std::uint32_t le32(const std::uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t *p) { return std::uint16_t(p[0] | p[1] << 8); }

std::optional<Pcm> refuse(QString *why, const char *reason)
{
    if (why)
        *why = QString::fromLatin1(reason);
    return std::nullopt;
}

}  // namespace

std::optional<Pcm> parseWav(std::span<const std::uint8_t> bytes, QString *why)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return refuse(why, "not a RIFF/WAVE file");
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t *chunk = bytes.data() + at;
        const std::uint32_t size = le32(chunk + 4);
        if (size > bytes.size() - at - 8)
            return refuse(why, "a chunk runs past the end of the file");
        const std::uint8_t *body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16)
                return refuse(why, "format chunk too short");
            std::uint16_t tag = le16(body);
            if (tag == 0xFFFE && size >= 40)
                tag = le16(body + 24);  // WAVE_FORMAT_EXTENSIBLE: the sub-format's first word
            if (tag != 1)
                return refuse(why, "not integer PCM");
            channels = le16(body + 2);
            rate = le32(body + 4);
            bits = le16(body + 14);
            if (channels < 1 || channels > 2)
                return refuse(why, "not mono or stereo");
            if (rate < minRate || rate > maxRate)
                return refuse(why, "sample rate out of range");
            if (bits != 8 && bits != 16)
                return refuse(why, "not 8 or 16 bits per sample");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return refuse(why, "sound data before its format");
            const std::size_t frameBytes = std::size_t(channels) * std::size_t(bits / 8);
            const std::size_t frames = size / frameBytes;
            Pcm pcm;
            pcm.rate = int(rate);
            pcm.samples.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                int sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const std::uint8_t *s = body + f * frameBytes + std::size_t(c) * std::size_t(bits / 8);
                    sum += bits == 8 ? (int(s[0]) - 128) * 256 : int(std::int16_t(le16(s)));
                }
                pcm.samples[f] = std::int16_t(sum / channels);
            }
            if (pcm.samples.empty())
                return refuse(why, "no sound in it");
            return pcm;
        }
        at += 8 + std::size_t(size) + (size & 1);  // chunks are padded to an even size
    }
    return refuse(why, haveFormat ? "no sound data" : "no format chunk");
}

std::optional<Pcm> loadWavFile(const QString &path, double maxSeconds, QString *why)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    // The type first: opening a fifo for reading would wait for a writer.
    if (::stat(name.constData(), &info) != 0)
        return refuse(why, "cannot be read");
    if (!S_ISREG(info.st_mode))
        return refuse(why, "not a regular file");
    // Non-blocking, and checked again once open, in case the file was swapped since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(why, "cannot be read");
    std::vector<std::uint8_t> data;
    bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && info.st_size > 0 && info.st_size <= maxFileBytes) {
        data.resize(std::size_t(info.st_size));
        std::size_t got = 0;
        for (ssize_t n; got < data.size() && (n = ::read(fd, data.data() + got, data.size() - got)) > 0;)
            got += std::size_t(n);
        data.resize(got);
    }
    ::close(fd);
    if (!regular)
        return refuse(why, "not a regular file");
    if (info.st_size > maxFileBytes)
        return refuse(why, "too large");
    if (data.empty())
        return refuse(why, "empty");
    auto pcm = parseWav(data, why);
    if (pcm && pcm->seconds() > maxSeconds)
        return refuse(why, "longer than allowed");
    return pcm;
}

std::vector<std::int16_t> resampled(const Pcm &pcm, int rate)
{
    if (pcm.rate == rate || pcm.samples.empty())
        return pcm.samples;
    const double step = double(pcm.rate) / rate;
    const auto n = std::size_t(double(pcm.samples.size()) / step);
    std::vector<std::int16_t> out(n);
    const std::size_t last = pcm.samples.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = double(i) * step;
        const auto k = std::min(std::size_t(x), last);
        const double frac = x - double(k);
        const double a = pcm.samples[k], b = pcm.samples[std::min(k + 1, last)];
        out[i] = std::int16_t(a + (b - a) * frac);
    }
    return out;
}

}  // namespace platform
