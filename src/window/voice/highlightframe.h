#pragma once

#include <QPointer>
#include <QWidget>

namespace window {

class MazeForm;

// A soft frame around a control that the voice is naming, above every other control and
// transparent to the pointer.
class HighlightFrame : public QWidget {
    Q_OBJECT
public:
    explicit HighlightFrame(MazeForm &form);

    // Around this control, or hidden for none.
    void frame(QWidget *target);

    QWidget *target() const { return m_target; }

    static constexpr int margin = 4;  // how far the frame reaches out of the control

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> m_target;
};

}  // namespace window
