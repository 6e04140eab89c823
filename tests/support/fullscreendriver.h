#pragma once

#include <QPointF>
#include <QString>

class QWidget;
class QWindow;
namespace window {
class MazeForm;
}

// The child's pointer on a maze shown full screen on one of the virtual screens, in device pixels.
namespace screens {

// The device pixel of a point of a control of the maze window, full screen on the named screen.
QPointF device(const QString &screen, const QWidget *control, QPointF local);
// The window the maze is shown in: its own, or the full-screen one.
QWindow *windowOf(const window::MazeForm &form);
// A click at the control's centre.
void tap(const QString &screen, const QWidget *control);

}  // namespace screens

// A test program on the virtual screens, its settings in a folder of their own (set before the
// application, which fixes where settings live), in the game's style.
#define SCREENS_TEST_MAIN(TestClass)                                                                       \
    int main(int argc, char *argv[])                                                                       \
    {                                                                                                      \
        screens::useVirtualScreens();                                                                      \
        QStandardPaths::setTestModeEnabled(true);                                                          \
        QApplication app(argc, argv);                                                                      \
        platform::applyStyle(app);                                                                         \
        TestClass test;                                                                                    \
        return QTest::qExec(&test, argc, argv);                                                            \
    }
