#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The short sounds of the game, made in code (platform/audio/effects.h).
enum class Effect {
    Buzz,     // a wall bump while tracing
    Whoop,    // leaving the board
    Chime,    // the exit reached
    Tick,     // one AVANZA step
    Click,    // RUOTA
    Bounce,   // the turtle bumps into a wall
    Fanfare,  // the praising result
    Tune,     // the other result
};
// Tune is the last.
inline constexpr int effectCount = static_cast<int>(Effect::Tune) + 1;

// What the game asks of the loudspeaker. Every call returns at once; nothing it does can fail
// visibly: without a sound device the game is silent and otherwise unchanged.
class Sound {
public:
    virtual ~Sound() = default;
    // Speaks these voice clips one after the other, cutting off whatever is being spoken. An item
    // made of decimal digits only is spoken as that number ("12": "dodici").
    virtual void speak(const QStringList &clips) = 0;
    // Ends the speech at once (a message box was closed).
    virtual void stopSpeaking() = 0;
    // What is said from now on: `spokenForms` (clip name to text) in espeak-ng's `voice`, and a
    // parent's recordings from `voiceFolder`. What is being said goes on.
    virtual void setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms,
                             const QString &voiceFolder) = 0;
    // Plays an effect over whatever plays, quieter than speech.
    virtual void play(Effect effect) = 0;
    // Off silences voice and effects at once and keeps them silent until switched on again;
    // nothing said while off is said later.
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
    // Calls `ended` on the interface thread whenever speech ends, played out or cut short. A
    // loudspeaker that cannot tell never calls it: the game then reckons the speech's length.
    virtual void onSpeechEnded(std::function<void()> ended) { (void)ended; }
};

}  // namespace platform
