#pragma once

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
// on a click on it, the program read aloud. It learns what happens from the form's and the
// parts' signals, never from the captions.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayEnd();
    void sayPhaseText();

    MazeForm &m_form;
    Voice &m_voice;
    Guide &m_guide;
    bool m_greeted = false;  // the instructions are spoken once the first frame is out
    bool m_quiet = false;    // another turtle plays the best program
};

}  // namespace window
