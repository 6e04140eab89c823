#pragma once

#include <QAbstractButton>

namespace window {

// The language switch in the top-right strip, left of the full-screen switch: a globe, drawn
// here with no picture file. A click asks for the list of languages; the switch itself changes
// nothing.
class LanguageSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QRect place{594, 2, 28, 28};

    explicit LanguageSwitch(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace window
