#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "window/voice/utterance.h"

namespace window {

class MazeForm;
class Voice;

// Every control that acts says its name and what it does when the pointer enters it, or when
// the child's own Tab reaches it: the whole of it the first time in this maze, then its name
// alone, and the whole again to a child who rests on it; framed while the voice names it, cut
// when the pointer goes elsewhere.
class ControlVoice : public QObject {
    Q_OBJECT
public:
    // How long the pointer stays on a control, without pressing it, before what it does is said
    // again.
    static constexpr int restMillis = 2'000;

    ControlVoice(MazeForm &form, Voice &voice);

    // A control that appears later (the end's button) speaks the same way. `name`: what is said
    // once `says` has been heard in this maze; without one, `says` every time.
    void watch(QWidget *control, Utterance says, Utterance name = {});
    void setRestMillis(int millis) { m_rest.setInterval(millis); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Words {
        Utterance says;
        Utterance name;
        bool heard = false;  // `says` has been said in this maze
    };
    bool tabbed(QEvent *event) const;
    void say(QWidget *control, const Utterance &what);
    void rested();

    MazeForm &m_form;
    Voice &m_voice;
    QHash<QObject *, Words> m_words;
    QPointer<QWidget> m_naming;   // the control the voice is naming
    int m_namingSerial = 0;       // and the voice's speech that names it
    QPointer<QWidget> m_resting;  // the control the pointer stays on, not yet pressed
    QTimer m_rest{this};
};

}  // namespace window
