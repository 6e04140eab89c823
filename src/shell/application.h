#pragma once

class QApplication;

namespace shell {

// What the program sets once, before its first window: its name, its desktop entry, its icon
// (every window takes it) and its style. Shared by main() and the start-up benchmark, so that
// the benchmark measures the program's own start.
void setUpApplication(QApplication &application);

}  // namespace shell
