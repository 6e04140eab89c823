#pragma once

// The settings the game remembers across runs, in ~/.config/girosfera/labirinti.ini (a
// SettingsFile). An unreadable or nonsensical settings file gives the defaults; a choice that
// cannot be saved holds until the game ends.
#include <QString>

namespace platform {

bool fullScreenPreferred();  // default: the window
void setFullScreenPreferred(bool on);

bool soundPreferred();  // default: on
void setSoundPreferred(bool on);
// The code of the language chosen last ("en"), empty when none was; the caller checks it.
QString languagePreferred();
void setLanguagePreferred(const QString &code);

// Whether the game's own voice says, while a screen reader runs, what the screen reader says too
// (the controls, the texts): `voceIntera=true`. Default: it steps aside.
bool fullVoicePreferred();
// Chosen in the grown-ups' corner; it counts from the next maze window on.
void setFullVoicePreferred(bool on);

// Whether the sound starts on: the remembered choice, unless LABIRINTI_SOUND=0 asks for silence.
bool soundOnAtStart();

}  // namespace platform
