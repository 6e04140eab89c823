#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "levels/texts.h"

class QApplication;
namespace platform {
class Sound;
}

namespace app {

// What the program sets once, before its first window: its name, its desktop entry, its icon
// (every window takes it) and its style. Shared by main() and the start-up benchmark, so that
// the benchmark measures the program's own start.
void setUpApplication(QApplication &application);

// What the voice says for each clip name of the text table, in a language (the Italian form
// where it has none).
QHash<QString, QString> spokenForms(levels::Language language = levels::language());
// Where a parent's recorded clips replace the voice: "voce" in the user's data folder for
// Italian, its subfolder named by the code ("voce/en") for another language.
QString voiceFolder(levels::Language language = levels::language());
// espeak-ng's name of the language's voice.
QString voiceName(levels::Language language = levels::language());
// The language the game starts in: the one asked on the command line, else the one chosen last
// time, else Italian (whatever the desktop's locale).
levels::Language startingLanguage(std::optional<levels::Language> asked);
// The sound speaks this language from now on: its voice, its spoken forms, its recordings.
void speakIn(platform::Sound &sound, levels::Language language);
// The game shows this language from now on: its texts, and the direction Qt draws them in.
void showIn(levels::Language language);
// Where the teachers' own mazes lie, *.txt: "labirinti" in the user's data folder.
QString teachersFolder();

}  // namespace app
