#pragma once

class QApplication;

namespace platform {

// Fusion everywhere, so that push buttons paint their palette colour on every platform.
void applyStyle(QApplication &application);

}  // namespace platform
