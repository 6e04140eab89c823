#pragma once

class QApplication;

namespace platform {

// Fusion everywhere, with push buttons painted flat in their palette colour, alike on every platform.
void applyStyle(QApplication &application);

}  // namespace platform
