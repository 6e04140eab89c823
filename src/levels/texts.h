#pragma once

// Every text the child sees or hears, each under one identifier: what the window shows, how a
// grown-up would read it aloud, and the name of its voice clip (the file a parent may record).

#include <optional>
#include <span>
#include <string_view>

namespace levels {

enum class TextId {
    // Instructions of the tracing phase, at the window's opening and after AGGIORNA.
    InstructionsFirst,
    InstructionsFirstAgain,  // the first maze's text after AGGIORNA: two blanks after "all'uscita!"
    InstructionsSecond,
    InstructionsThird,
    // The text shown when the hand reaches the exit, with the maze's target.
    PraiseFirst,
    PraiseSecond,
    PraiseThird,
    // Messages.
    WallBurnt,
    OffBoard,
    MustTurn,          // the turtle's probe meets most walls
    MustTurnSeven,     // wall 7
    MustTurnTrailing,  // walls 17 and above: one blank at the end
    // The end texts.
    ResultPraised,
    ResultTryFewer,
    // Level names: the level buttons' captions.
    LevelFirst,
    LevelSecond,
    LevelThird,
    // Window captions before " - di " and the authors' credit.
    CaptionFirst,
    CaptionSecond,
    CaptionThird,
    // The other captions of the window.
    Reset,
    Quit,
    Forward,
    Turn,
    PatienceMeter,
    CounterCaption,
    RotationPanel,
    PanelHint,
    Clockwise,
    CounterClockwise,
    SiteCaption,
};

struct Text {
    TextId id;
    const char *shown;   // UTF-8, exactly as the window shows it
    const char *spoken;  // as it is read aloud; nullptr: never spoken
    const char *clip;    // voice clip name, shared by texts spoken alike; nullptr: never spoken
};

// The shown text of an identifier (UTF-8).
const char *shown(TextId id);
// The spoken form and its clip name, nullptr for a text that is never spoken.
const char *spoken(TextId id);
const char *clip(TextId id);

// The text whose shown form is exactly `utf8`, if any (a caption read back from the window).
std::optional<TextId> findShown(std::string_view utf8);

// The whole table, in the order of TextId.
std::span<const Text> allTexts();

}  // namespace levels
