#pragma once

#include "window/form/stripbutton.h"

namespace window {

// The sound switch in the top-right strip: a loudspeaker with waves when the sound is on, the
// loudspeaker crossed out when it is off. Drawn here, with no picture file.
class SoundSwitch final : public StripButton {
    Q_OBJECT
public:
    explicit SoundSwitch(QWidget *parent);
    // Shows the state and names it for screen readers; does not switch anything itself.
    void showOn(bool on);

protected:
    void paintSymbol(QPainter &p) override;
};

}  // namespace window
