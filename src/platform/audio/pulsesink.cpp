/*
 * Plays pulled samples through libpulse, moving from connection to stream by callbacks in the
 * loop's thread. A start request connects if there is no context; once the context is ready, its
 * callback opens the stream, and the stream's write callback then asks for samples. One timer
 * guards whichever step awaits an answer. A failed step tears down both stream and context, so the
 * next start begins afresh. The pointers and the wanted flag are touched under the loop's lock,
 * while the state is atomic and readable without it.
 */
#include "platform/audio/pulsesink.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Holds the main loop's lock for a scope. The main loop thread takes it only to run a callback,
// and no callback waits for anything, so taking it never waits on the server.
class Locked {
public:
    // Not for use inside callbacks: they already run with the lock held, and libpulse forbids
    // locking from the loop's own thread.
    explicit Locked(pa_threaded_mainloop *loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    ~Locked() { pa_threaded_mainloop_unlock(m_loop); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

}  // namespace

PulseSink::PulseSink(int rate, int bufferMilliseconds, Pull pull, Report report)
    : m_rate(rate), m_bufferMilliseconds(bufferMilliseconds), m_pull(std::move(pull)), m_report(std::move(report))
{
    m_loop = pa_threaded_mainloop_new();
    // A loop that cannot start is freed and left null, which later calls test for.
    if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

PulseSink::~PulseSink()
{
    if (!m_loop)
        return;
    {
        // The inner scope releases the lock before the loop is stopped: stopping joins the thread,
        // which would deadlock if it still needed the lock.
        Locked lock(m_loop);
        closeStream();
        dropContext();
    }
    // Wakes the loop's poll through its own pipe and joins the thread: no word from the server.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseSink::start()
{
    if (!m_loop) {
        fail();
        return;
    }
    Locked lock(m_loop);
    // While a connection is still being made, setting this is enough: onContextState() opens the
    // stream once the context is ready.
    m_wanted = true;
    if (!m_context)
        connect();
    else if (pa_context_get_state(m_context) == PA_CONTEXT_READY && !m_stream)
        openStream();
}

void PulseSink::stop()
{
    if (!m_loop)
        return;
    Locked lock(m_loop);
    m_wanted = false;
    closeStream();
    // A failure stays visible after a stop, and without a context the state is left as it was.
    if (m_state.load() != State::Failed)
        m_state = m_context ? State::Resting : m_state.load();
}

void PulseSink::connect()
{
    m_state = State::Connecting;
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    m_context = pa_context_new(api, "Labirinti di GIROSFERA");
    if (!m_context)
        return fail();
    pa_context_set_state_callback(m_context, &PulseSink::onContextState, this);
    // No server of our own: a desktop without one stays silent.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return fail();
    armTimeout();
}

void PulseSink::openStream()
{
    m_state = State::Connecting;
    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(m_rate), 1};
    m_stream = pa_stream_new(m_context, "Labirinti", &format, nullptr);
    if (!m_stream)
        return fail();
    pa_stream_set_state_callback(m_stream, &PulseSink::onStreamState, this);
    pa_stream_set_write_callback(m_stream, &PulseSink::onWrite, this);
    // What a new sound waits behind at most: the server keeps no more than this queued.
    const auto bytes = [&](int ms) { return std::uint32_t(std::int64_t(m_rate) * ms / 1000 * 2); };
    pa_buffer_attr attr{};
    // The value -1 leaves a field to the server's default.
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = bytes(m_bufferMilliseconds);
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = bytes(10);
    attr.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return fail();
    armTimeout();
}

void PulseSink::closeStream()
{
    if (!m_stream)
        return;
    // The timer may still be waiting for this stream to become ready; left armed, it would report
    // a failure for a stream closed on purpose.
    disarmTimeout();
    // Detached before the disconnect, whose terminated state would otherwise reach onStreamState()
    // and count as a failure.
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    // Sends the request and goes on: nothing waits for the server's answer.
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseSink::dropContext()
{
    disarmTimeout();
    if (!m_context)
        return;
    // As with the stream, a deliberate disconnect must not come back as a failure through the
    // callback.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

// Reached from callbacks and from start(), so the report can also run in the caller's thread. The
// stream goes before the context it belongs to, and with the context null the next start()
// connects anew.
void PulseSink::fail()
{
    const bool wentAway = m_everReady.load();
    if (m_loop) {
        closeStream();
        dropContext();
    }
    m_state = State::Failed;
    if (m_report)
        m_report(wentAway ? Failure::WentAway : Failure::NoServer);
}

void PulseSink::armTimeout()
{
    // Connection and stream share the one timer, so arming it for the second step replaces the
    // first.
    disarmTimeout();
    m_timeout = pa_context_rttime_new(m_context, pa_rtclock_now() + pa_usec_t(answerMilliseconds) * PA_USEC_PER_MSEC,
                                      &PulseSink::onTimeout, this);
}

void PulseSink::disarmTimeout()
{
    if (!m_timeout)
        return;
    pa_threaded_mainloop_get_api(m_loop)->time_free(m_timeout);
    m_timeout = nullptr;
}

void PulseSink::onTimeout(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
{
    // A server that accepts the connection and then says nothing: frozen, or not a server.
    auto *sink = static_cast<PulseSink *>(self);
    sink->disarmTimeout();
    sink->fail();
}

void PulseSink::onContextState(pa_context *context, void *self)
{
    auto *sink = static_cast<PulseSink *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        sink->disarmTimeout();
        // From here on, any failure is reported as WentAway rather than NoServer.
        sink->m_everReady = true;
        // A stop() that came while connecting has cleared the flag, so the connection is kept
        // without a stream.
        if (sink->m_wanted && !sink->m_stream)
            sink->openStream();
        else if (!sink->m_wanted)
            sink->m_state = State::Resting;
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        sink->fail();
        break;
    default:
        break;
    }
}

void PulseSink::onStreamState(pa_stream *stream, void *self)
{
    auto *sink = static_cast<PulseSink *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        sink->disarmTimeout();
        sink->m_state = State::Playing;
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        sink->fail();
        break;
    default:
        break;
    }
}

void PulseSink::onWrite(pa_stream *stream, std::size_t bytes, void *self)
{
    auto *sink = static_cast<PulseSink *>(self);
    void *data = nullptr;
    std::size_t room = bytes;
    if (pa_stream_begin_write(stream, &data, &room) < 0 || !data)
        return;
    // The server may offer more or less than it asked for; the smaller is taken and rounded down
    // to whole samples, so 1103 bytes become 1102.
    room = std::min(room, bytes) / 2 * 2;
    sink->m_pull(static_cast<std::int16_t *>(data), room / 2);
    pa_stream_write(stream, data, room, nullptr, 0, PA_SEEK_RELATIVE);
}

}  // namespace platform
