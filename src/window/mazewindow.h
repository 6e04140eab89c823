#pragma once

#include <memory>

#include "window/form/controltable.h"

class QWidget;

namespace levels {
struct LevelDefinition;
}
namespace platform {
class Desktop;
class Sound;
}  // namespace platform

namespace window {

class ControlVoice;
class Ending;
class Guide;
class Herald;
class MazeForm;
class Narrator;
class PlanMode;
class SiteLink;
class Switches;
class Tracing;
class Turtle;
class Voice;

// A maze window and the parts that play it, wired together. The parts are children of the form
// and go with it.
struct MazeWindow {
    MazeForm *form = nullptr;
    Tracing *tracing = nullptr;
    Turtle *turtle = nullptr;
    Voice *voice = nullptr;
    ControlVoice *controlVoice = nullptr;
    Guide *guide = nullptr;
    Narrator *narrator = nullptr;
    Ending *ending = nullptr;
    Switches *switches = nullptr;
    SiteLink *siteLink = nullptr;
    PlanMode *plan = nullptr;  // idle until entered
    Herald *herald = nullptr;

    // `controls`: the table of the form's controls, the game's own unless another is given.
    static MazeWindow build(const levels::LevelDefinition &level, platform::Desktop &desktop,
                            platform::Sound &sound, QWidget *parent = nullptr,
                            std::span<const ControlFacts> controls = windowControls());
    // The parts of a form that build() made.
    static MazeWindow of(MazeForm &form);
};

// A maze window owned by its caller.
std::unique_ptr<MazeForm> makeMazeWindow(const levels::LevelDefinition &level, platform::Desktop &desktop,
                                         platform::Sound &sound);

}  // namespace window
