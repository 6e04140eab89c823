#pragma once

#include <QEvent>
#include <QObject>

#include "levels/texts.h"

namespace platform {
class Sound;
}

namespace window {

class MazeForm;
class Tracing;
class Turtle;
enum class Phase;

// What the child hears, and when: the text of each phase as it begins (the instructions once the
// window's first frame is out), each message while its box is open, an effect for each action, a
// level button's name when pointed at or reached by Tab, the title again on a click on it, the
// counter on a click on it; and once, when the child's first input is a key, the instructions and
// then the keys. It learns what happens from the form's and the parts' signals, never
// from the captions.
class Narrator : public QObject {
    Q_OBJECT
public:
    Narrator(MazeForm &form, platform::Sound &sound);
    // The effects of the tracing's and the turtle's actions.
    void follow(const Tracing &tracing, const Turtle &turtle);

    void speak(levels::TextId id);
    void speakCounter();

    void phaseBegan(Phase phase);
    void messageOpened(levels::TextId message);
    void messageClosed();
    // The keys were told in an earlier window: this one need not tell them.
    void keysAlreadyTold() { m_keysTold = true; }

signals:
    void keysTold();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pointed(QObject *control, QEvent *event);
    void firstInput(QObject *receiver, QEvent::Type type);
    void greet();

    MazeForm &m_form;
    platform::Sound &m_sound;
    bool m_painted = false;  // the first frame is out: the instructions are on their way
    bool m_greeted = false;  // and have been spoken
    bool m_input = false;    // the child has pressed a key or the pointer in this window
    bool m_keysDue = false;  // that first input was a key: the keys are told with the instructions
    bool m_keysTold = false;
};

}  // namespace window
