#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/sound.h"
#include "window/voice/utterance.h"

namespace window {

class HighlightFrame;
class MazeForm;

// The voice of one maze window, shared by the parts that speak: it knows whether it is speaking,
// frames the controls it names while it speaks (never with the sound off), and says a cut
// instruction again, in its short form, once what cut it is over.
class Voice : public QObject {
    Q_OBJECT
public:
    static constexpr int framesAtMost = 2;  // the panel and RUOTA

    Voice(MazeForm &form, platform::Sound &sound);
    ~Voice() override;

    // `resume`: said again when something else cuts this speech off, once that is over;
    // `highlight`: the controls framed while it is said.
    void say(const Utterance &what, std::optional<Utterance> resume = std::nullopt,
             const QList<QWidget *> &highlight = {});
    // The same for words a screen reader says too (a control's name and use, the instructions,
    // a message): nothing while the voice steps aside for a screen reader.
    void echo(const Utterance &what, std::optional<Utterance> resume = std::nullopt,
              const QList<QWidget *> &highlight = {})
    {
        if (!m_aside)
            say(what, std::move(resume), highlight);
    }
    // While a screen reader runs, unless the settings ask for the full voice: the sounds and the
    // guide's short steps stay.
    void setAside(bool aside) { m_aside = aside; }
    bool isAside() const { return m_aside; }
    // Cuts the speech; `resume`: then says a cut instruction again.
    void stop(bool resume = true);
    void play(platform::Effect effect) { m_sound.play(effect); }

    bool isSpeaking() const { return m_speaking; }
    // Counts the speeches begun: tells whether the one under way is still a caller's own.
    int serial() const { return m_serial; }
    // The controls framed now.
    QList<QWidget *> highlighted() const;
    platform::Sound &sound() { return m_sound; }

signals:
    // The speech played out or was cut, and nothing else is being said.
    void ended();

private:
    void speechEnded();
    void frame(const QList<QWidget *> &controls);

    MazeForm &m_form;
    platform::Sound &m_sound;
    QTimer m_clock{this};  // the speech's reckoned end, for a loudspeaker that cannot tell
    bool m_speaking = false;
    bool m_stopping = false;
    bool m_aside = false;
    int m_serial = 0;
    // An instruction said again with the frames it had.
    struct Resumable {
        Utterance what;
        QList<QPointer<QWidget>> highlight;
    };
    std::optional<Resumable> m_resume;   // of the speech under way
    std::optional<Resumable> m_pending;  // a cut instruction, said when its interruption ends
    QList<QPointer<HighlightFrame>> m_frames;
};

}  // namespace window
