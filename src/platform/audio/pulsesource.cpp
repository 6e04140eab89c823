/*
 * Records mono 16-bit samples from the default microphone through a chain of callbacks in
 * libpulse's own thread. start() only begins a connection; once that is ready the server is asked
 * for its default source, then for that source's details, and then the record stream is opened,
 * from which onRead() collects samples. The main loop's lock guards the context and the stream,
 * m_lock guards the samples, the peak and the last voice, and the state is atomic. Samples stay
 * after stop() or a failure, so take() still works until the next start().
 */
#include "platform/audio/pulsesource.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/audio/loudness.h"

namespace platform {

namespace {

// Holds the main loop's lock for a scope, for calls from outside its thread. The callbacks run
// with that lock already held and so use fail() and closeStream() directly.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop *loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    ~Locked() { pa_threaded_mainloop_unlock(m_loop); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

}  // namespace

PulseSource::PulseSource(int rate) : m_rate(rate)
{
    m_loop = pa_threaded_mainloop_new();
    if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

PulseSource::~PulseSource()
{
    if (!m_loop)
        return;
    {
        Locked lock(m_loop);
        closeStream();
        dropContext();
    }
    // Stopping waits for the loop's thread to end, so the lock must be released first, hence the
    // inner scope above.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseSource::start()
{
    {
        const std::lock_guard guard(m_lock);
        m_samples.clear();
        m_peak = 0;
        m_lastVoice = 0;
    }
    if (!m_loop)
        return fail(State::NoServer);
    Locked lock(m_loop);
    closeStream();
    dropContext();
    m_sourceFound = false;
    m_state = State::Connecting;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Labirinti di GIROSFERA");
    if (!m_context)
        return fail(State::NoServer);
    pa_context_set_state_callback(m_context, &PulseSource::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        fail(State::NoServer);
}

void PulseSource::stop()
{
    if (!m_loop)
        return;
    Locked lock(m_loop);
    closeStream();
    dropContext();
    // A failure stays readable after stop(): only Connecting and Recording turn into Stopped.
    const State now = m_state.load();
    if (now == State::Connecting || now == State::Recording)
        m_state = State::Stopped;
}

double PulseSource::takePeak()
{
    const std::lock_guard guard(m_lock);
    // The peak since the previous call, as a fraction of full scale: a loudest sample of -16384
    // gives 0.5.
    const double peak = m_peak / 32768.0;
    m_peak = 0;
    return peak;
}

double PulseSource::seconds() const
{
    const std::lock_guard guard(m_lock);
    return double(m_samples.size()) / m_rate;
}

double PulseSource::lastVoiceAt() const
{
    const std::lock_guard guard(m_lock);
    // The stored position is one past the sample, so that 0 can mean no voice yet: at a rate of
    // 16000, 16001 gives 1.0 second and 1 gives 0.0, while 0 gives -1.
    return m_lastVoice ? double(m_lastVoice - 1) / m_rate : -1.0;
}

Take PulseSource::take() const
{
    Take take;
    take.rate = m_rate;
    {
        const std::lock_guard guard(m_lock);
        take.samples = m_samples;
    }
    // Judged on the raw samples, before the gain changes them: bringToLoudness() holds peaks to
    // 0.9 of full scale, which would hide the full-scale runs that mark a clipped take. Both work
    // on the copy, outside m_lock, so onRead() is not held up.
    take.verdict = judgeTake(take.samples, m_rate);
    bringToLoudness(take.samples, m_rate, recordingLoudness);
    return take;
}

void PulseSource::onContextState(pa_context *context, void *self)
{
    auto *source = static_cast<PulseSource *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (pa_operation *asked = pa_context_get_server_info(context, &PulseSource::onServerInfo, self))
            pa_operation_unref(asked);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        source->fail(State::NoServer);
        break;
    default:
        break;
    }
}

void PulseSource::onServerInfo(pa_context *context, const pa_server_info *info, void *self)
{
    auto *source = static_cast<PulseSource *>(self);
    if (!info || !info->default_source_name || !*info->default_source_name)
        return source->fail(State::NoMicrophone);
    if (pa_operation *asked = pa_context_get_source_info_by_name(context, info->default_source_name,
                                                                 &PulseSource::onSourceInfo, self))
        pa_operation_unref(asked);
}

void PulseSource::onSourceInfo(pa_context *context, const pa_source_info *info, int eol, void *self)
{
    auto *source = static_cast<PulseSource *>(self);
    // The list ends with a call whose eol is not zero, negative on an error. The flag is set
    // before the monitor check below, so this last call does not report a second failure for a
    // source already turned down.
    if (eol != 0) {
        if (!source->m_sourceFound)
            source->fail(State::NoMicrophone);
        return;
    }
    if (!info)
        return;
    source->m_sourceFound = true;
    // The monitor of a loudspeaker records the game itself, not a grown-up.
    if (info->monitor_of_sink != PA_INVALID_INDEX)
        return source->fail(State::NoMicrophone);
    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(source->m_rate), 1};
    source->m_stream = pa_stream_new(context, "Labirinti: la vostra voce", &format, nullptr);
    if (!source->m_stream)
        return source->fail(State::NoServer);
    pa_stream_set_state_callback(source->m_stream, &PulseSource::onStreamState, self);
    pa_stream_set_read_callback(source->m_stream, &PulseSource::onRead, self);
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    // In bytes, two to a sample. Dividing first keeps whole samples: a rate of 22050 gives 1102
    // samples, 2204 bytes.
    attr.fragsize = std::uint32_t(source->m_rate / 20 * 2);  // 50 ms: the meter moves smoothly
    if (pa_stream_connect_record(source->m_stream, info->name, &attr, PA_STREAM_ADJUST_LATENCY) < 0)
        source->fail(State::NoServer);
}

void PulseSource::onStreamState(pa_stream *stream, void *self)
{
    auto *source = static_cast<PulseSource *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: source->m_state = State::Recording; break;
    case PA_STREAM_FAILED: source->fail(State::NoMicrophone); break;
    default: break;
    }
}

void PulseSource::onRead(pa_stream *stream, std::size_t, void *self)
{
    auto *source = static_cast<PulseSource *>(self);
    const void *data = nullptr;
    std::size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0) {
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
            return;
        const std::size_t count = bytes / 2;
        const std::lock_guard guard(source->m_lock);
        // Once the take is full, further sound is still dropped from the stream but no longer
        // counts for the peak or the last voice.
        const auto room = std::size_t(maxSeconds * source->m_rate);
        for (std::size_t i = 0; i < count && source->m_samples.size() < room; ++i) {
            std::int16_t sample = 0;
            // A hole in the stream reads as silence.
            if (data)
                std::memcpy(&sample, static_cast<const char *>(data) + 2 * i, 2);
            source->m_samples.push_back(sample);
            source->m_peak = std::max(source->m_peak, std::abs(int(sample)));
            if (std::abs(int(sample)) >= silentPeak * 32768.0)
                source->m_lastVoice = source->m_samples.size();
        }
        pa_stream_drop(stream);
    }
}

void PulseSource::closeStream()
{
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseSource::dropContext()
{
    if (!m_context)
        return;
    // The callback goes first: disconnecting ends in the terminated state, which onContextState()
    // would take for a lost server.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

// Closes only the stream; the context stays until the next start(), stop() or the destructor drops
// it.
void PulseSource::fail(State why)
{
    closeStream();
    m_state = why;
}

}  // namespace platform
