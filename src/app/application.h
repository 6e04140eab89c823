#pragma once

#include <QHash>
#include <QString>

class QApplication;

namespace app {

// What the program sets once, before its first window: its name, its desktop entry, its icon
// (every window takes it) and its style. Shared by main() and the start-up benchmark, so that
// the benchmark measures the program's own start.
void setUpApplication(QApplication &application);

// What the voice says for each clip name of the text table.
QHash<QString, QString> spokenForms();
// Where a parent's recorded clips replace the voice: "voce" in the user's data folder.
QString voiceFolder();
// Where the teachers' own mazes lie, *.txt: "labirinti" in the user's data folder.
QString teachersFolder();

}  // namespace app
