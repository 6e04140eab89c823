#pragma once

#include <QEvent>
#include <QObject>
#include <vector>

#include "levels/texts.h"
#include "rules/turtlesearch.h"

namespace window {

class Ending;
class Guide;
class MazeForm;
class Tracing;
class Turtle;
class Voice;
enum class Phase;

// What the child hears, and when: the instructions as the tracing begins (once the window's
// first frame is out), the guide's steps in the replay, the end with its numbers, each message
// while its box is open, an effect for each action, the title again on a click on it, the counter
// on a click on it, the program read aloud; and once, when the child's first input is a key, the
// instructions and then the keys. It learns what happens from the form's and the parts' signals,
// never from the captions.
class Narrator : public QObject {
    Q_OBJECT
public:
    Narrator(MazeForm &form, Voice &voice, Guide &guide);
    // The effects of the tracing's and the turtle's actions, and the end's voice.
    void follow(const Tracing &tracing, const Turtle &turtle, const Ending &ending);

    void speak(levels::TextId id);
    void speakCounter();
    void readProgram(const std::vector<rules::Move> &moves);

    void phaseBegan(Phase phase);
    void messageOpened(levels::TextId message);
    void messageClosed(levels::TextId message);
    // The keys were told in an earlier window: this one need not tell them.
    void keysAlreadyTold() { m_keysTold = true; }
    // The window is the plan mode's: its keys and instructions are the cards'.
    void planEntered() { m_plan = true; }

signals:
    void keysTold();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayEnd();
    void sayPhaseText();
    void firstInput(QObject *receiver, QEvent::Type type);
    void greet();

    MazeForm &m_form;
    Voice &m_voice;
    Guide &m_guide;
    bool m_painted = false;  // the first frame is out: the instructions are on their way
    bool m_greeted = false;  // and have been spoken
    bool m_quiet = false;    // another turtle plays the best program
    bool m_input = false;    // the child has pressed a key or the pointer in this window
    bool m_keysDue = false;  // that first input was a key: the keys are told with the instructions
    bool m_keysTold = false;
    bool m_plan = false;
};

}  // namespace window
