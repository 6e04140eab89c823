#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/texts.h"

class QWidget;

namespace window {

class MazeForm;

enum class ControlKind {
    Button,       // a push button with a caption (a touch button)
    Option,       // a direction option
    Panel,        // the rotation panel
    Text,         // a label
    Picture,      // a picture label
    Meter,        // the patience bar
    MeterFrame,   // a line of the bar's frame
    StripButton,  // a button of the top-right strip, drawn in code
};

enum class ControlPlace { Window, ButtonColumn, RotationPanel, Strip };

// Which level a level button opens; its caption and what it says come from the level.
enum class LevelButton { None, Command3, Command2 };

// What the window knows of one control outside the board: where it is, its texts by id, and its
// place on Tab's way. The layout builds the strip from it and takes captions from it; the control
// voice, the accessibility and the screen fit read it.
struct ControlFacts {
    const char *objectName;
    ControlKind kind;
    ControlPlace place;
    int slot = -1;  // in the strip, from the left; the last slot is at the window's right edge
    std::optional<levels::TextId> caption = {};  // a strip button's tooltip
    std::optional<levels::TextId> accessibleName = {};
    std::optional<levels::TextId> description = {};
    std::optional<levels::TextId> says = {};        // pointed at: the whole
    std::optional<levels::TextId> saysAgain = {};   // pointed at once more in the maze: its name
    int tabRank = 0;  // 0: Tab passes it by; else lower first (a text takes the focus only while a tool listens)
    LevelButton levelButton = LevelButton::None;
    QWidget *(*make)(QWidget *parent) = nullptr;  // a strip button's own class
};

// The window's controls, as the game has them.
std::span<const ControlFacts> windowControls();

// A control's row in the form's table, null for one that it lacks.
const ControlFacts *factsOf(const MazeForm &form, const char *objectName);
// The controls of the form's table in the order Tab visits them.
std::vector<const ControlFacts *> tabOrder(std::span<const ControlFacts> controls);

}  // namespace window
