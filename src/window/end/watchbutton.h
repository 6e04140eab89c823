#pragma once

#include <QPushButton>

namespace window {

// "Guarda": a button with an eye drawn in code.
class WatchButton : public QPushButton {
    Q_OBJECT
public:
    WatchButton(QWidget *parent, QRect geometry);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace window
