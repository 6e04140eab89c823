#pragma once

// The stream to the PulseAudio server (or PipeWire's pulse layer), through libpulse's threaded
// main loop. Every call returns at once: connecting, opening the stream and the server's answers
// all happen in the main loop's own thread, so a server that is gone, frozen or back again never
// holds up the caller. Calls come from one thread (the sound's worker).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct pa_mainloop_api;
struct timeval;

namespace platform {

class PulseSink {
public:
    // Fills the buffer with the next samples; runs in the main loop's thread.
    using Pull = std::function<void(std::int16_t *out, std::size_t count)>;
    enum class Failure { NoServer, WentAway };
    // Told of each failure, in the main loop's thread.
    using Report = std::function<void(Failure)>;
    enum class State {
        Resting,     // no stream
        Connecting,  // asked for, the server has not answered yet
        Playing,
        Failed,      // no server, a server that went away or did not answer in time
    };
    // How long the server has to answer a connection or a new stream.
    static constexpr int answerMilliseconds = 1500;

    PulseSink(int rate, int bufferMilliseconds, Pull pull, Report report);
    ~PulseSink();
    PulseSink(const PulseSink &) = delete;
    PulseSink &operator=(const PulseSink &) = delete;

    // Opens the stream, connecting to the server first when there is no live connection: after a
    // failure, the next call tries a new one.
    void start();
    // Closes the stream; the connection stays, for the next sound.
    void stop();
    State state() const { return m_state.load(); }
    // Whether a connection was ever ready: a later failure is a server that went away.
    bool wasConnected() const { return m_everReady.load(); }

private:
    static void onContextState(pa_context *context, void *self);
    static void onStreamState(pa_stream *stream, void *self);
    static void onWrite(pa_stream *stream, std::size_t bytes, void *self);
    static void onTimeout(pa_mainloop_api *api, pa_time_event *event, const timeval *tv, void *self);
    // These run with the main loop locked.
    void connect();
    void openStream();
    void closeStream();
    void dropContext();
    void fail();
    void armTimeout();
    void disarmTimeout();

    int m_rate;
    int m_bufferMilliseconds;
    Pull m_pull;
    Report m_report;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_time_event *m_timeout = nullptr;
    bool m_wanted = false;  // a stream is asked for
    std::atomic<State> m_state{State::Resting};
    std::atomic<bool> m_everReady{false};
};

}  // namespace platform
