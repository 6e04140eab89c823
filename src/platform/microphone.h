#pragma once

// The default microphone, recorded through the sound server. The part that needs libpulse lives
// in the sound module (liblabirinti-sound.so), found by the symbol below when a grown-up first
// records: the game itself never loads it for this.

#include <cstdint>
#include <vector>

namespace platform {

// A grown-up's take is written at this speech loudness (RMS, full scale 1); the game brings it to
// its voice's when it plays it.
inline constexpr double recordingLoudness = 0.1;
// A take whose loudest sample stays under this (full scale 1, about -30 dB) holds no voice.
inline constexpr double silentPeak = 0.03;

// What a take sounds like, judged before it is kept.
enum class TakeVerdict {
    Good,
    Silent,   // nothing above the room's noise
    Clipped,  // the microphone was driven past full scale
};

struct Take {
    int rate = 0;
    std::vector<std::int16_t> samples;  // mono, brought to the recordings' loudness
    TakeVerdict verdict = TakeVerdict::Silent;
};

class Microphone {
public:
    enum class State {
        Connecting,    // asked for, the server has not answered yet
        Recording,
        Stopped,
        NoServer,      // no sound server, or it went away
        NoMicrophone,  // the server has no source but the monitors of its outputs
    };
    // Never more is kept.
    static constexpr double maxSeconds = 20.0;

    virtual ~Microphone() = default;
    // Begins a new take of the default source; returns at once.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    // The loudest sample since the last call, full scale 1: the level meter.
    virtual double takePeak() = 0;
    virtual double seconds() const = 0;
    // Where in the take the last sample as loud as a voice is, in seconds; negative before one. A
    // source may hand its sound over in blocks: the silence is read from the sound, not the clock.
    virtual double lastVoiceAt() const = 0;
    // The take so far, judged and levelled.
    virtual Take take() const = 0;
};

using MakeMicrophone = Microphone *(*)(int rate);
inline constexpr const char *makeMicrophoneSymbol = "labirinti_make_microphone";

}  // namespace platform
