#pragma once

#include <memory>

#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"

namespace window {
class MazeForm;
struct MazeWindow;
}  // namespace window

// The maze-window tests' fixture: a recording desktop and sound, and one maze window, shown and
// ready for pointer events.
class WindowFixture {
protected:
    ~WindowFixture();

    window::MazeForm &open(int level);
    window::MazeWindow parts();
    // For init(): the desktop's record of the last test forgotten.
    void forgetDesktop();
    // For cleanup(): no button stays down for the next test, the window goes, and every drag has
    // given the pointer back as it was.
    void closeWindow();

    RecordingDesktop desktop;
    RecordingSound sound;
    std::unique_ptr<window::MazeForm> form;
};
