#pragma once

// The default microphone through libpulse's threaded main loop: every call returns at once, the
// server's answers come in the loop's own thread, so a server that is gone or frozen never holds
// up the window.

#include <atomic>
#include <mutex>

#include "platform/microphone.h"

struct pa_context;
struct pa_server_info;
struct pa_source_info;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

class PulseSource final : public Microphone {
public:
    explicit PulseSource(int rate);
    ~PulseSource() override;
    PulseSource(const PulseSource &) = delete;
    PulseSource &operator=(const PulseSource &) = delete;

    void start() override;
    void stop() override;
    State state() const override { return m_state.load(); }
    double takePeak() override;
    double seconds() const override;
    double lastVoiceAt() const override;
    Take take() const override;

private:
    static void onContextState(pa_context *context, void *self);
    static void onServerInfo(pa_context *context, const pa_server_info *info, void *self);
    static void onSourceInfo(pa_context *context, const pa_source_info *info, int eol, void *self);
    static void onStreamState(pa_stream *stream, void *self);
    static void onRead(pa_stream *stream, std::size_t bytes, void *self);
    // These run with the main loop locked.
    void closeStream();
    void dropContext();
    void fail(State why);

    int m_rate;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    bool m_sourceFound = false;
    std::atomic<State> m_state{State::Stopped};
    mutable std::mutex m_lock;  // the samples and the peak
    std::vector<std::int16_t> m_samples;
    int m_peak = 0;
    std::size_t m_lastVoice = 0;  // one past the last sample as loud as a voice, 0 before one
};

}  // namespace platform
