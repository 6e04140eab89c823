#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "window/voice/utterance.h"

namespace window {

class MazeForm;
class Voice;

// Every control that acts says its name and what it does when the pointer enters it, or when
// the child's own Tab reaches it: once each entry, framed while the voice names it, cut when the
// pointer goes elsewhere.
class ControlVoice : public QObject {
    Q_OBJECT
public:
    ControlVoice(MazeForm &form, Voice &voice);

    // A control that appears later (the end's button) speaks the same way.
    void watch(QWidget *control, Utterance says);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool tabbed(QEvent *event) const;

    MazeForm &m_form;
    Voice &m_voice;
    QHash<QObject *, Utterance> m_says;
    QPointer<QWidget> m_naming;  // the control the voice is naming
    int m_namingSerial = 0;      // and the voice's speech that names it
};

}  // namespace window
