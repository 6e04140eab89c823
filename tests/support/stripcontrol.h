#pragma once

#include <QRect>
#include <QSize>
#include <functional>

namespace platform {
class Desktop;
class Sound;
}  // namespace platform
namespace window {
class MazeForm;
}

namespace strip {

// The pixels of the first maze's window that differ once `remove` has taken a control away,
// counted inside the control's place and outside it; every pixel differs when the sizes do.
struct Difference {
    QSize size;  // of the whole window's picture
    int inside = 0;
    int outside = 0;
};
Difference withoutControl(platform::Desktop &desktop, platform::Sound &sound, QRect place,
                          const std::function<void(window::MazeForm &)> &remove);

}  // namespace strip
