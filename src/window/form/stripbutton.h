#pragma once

#include <QAbstractButton>

class QPainter;

namespace window {

// A button of the top-right strip, drawn here with no picture file: a light rounded square, its
// symbol, and a dotted ring while it has the focus. Clicks do not reach the form below. Its name,
// place and texts are its row in the table of controls.
class StripButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StripButton(QWidget *parent);

protected:

    void paintEvent(QPaintEvent *event) final;
    // The symbol on the square, in the button's own 28 x 28 coordinates.
    virtual void paintSymbol(QPainter &p) = 0;
};

}  // namespace window
