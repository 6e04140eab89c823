#pragma once

// The settings the game remembers across runs, in ~/.config/girosfera/labirinti.ini (a
// SettingsFile). An unreadable or nonsensical settings file gives the defaults; a choice that
// cannot be saved holds until the game ends.
namespace platform {

bool fullScreenPreferred();  // default: the window
void setFullScreenPreferred(bool on);

bool soundPreferred();  // default: on
void setSoundPreferred(bool on);
// Whether the sound starts on: the remembered choice, unless LABIRINTI_SOUND=0 asks for silence.
bool soundOnAtStart();

}  // namespace platform
