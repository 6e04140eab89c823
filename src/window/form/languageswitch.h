#pragma once

#include "window/form/stripbutton.h"

namespace window {

// The language switch in the top-right strip, left of the full-screen switch: a globe. A click
// asks for the list of languages; the switch itself changes nothing.
class LanguageSwitch final : public StripButton {
    Q_OBJECT
public:
    using StripButton::StripButton;

protected:
    void paintSymbol(QPainter &p) override;
};

}  // namespace window
