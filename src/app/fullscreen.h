#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class QScreen;

namespace window {
class MazeForm;
}

namespace app {

using window::MazeForm;

// The scale of full screen: the window's 690 x 527 pixels as large as the screen allows.
qreal fullScreenZoom(QSize screenPixels);
// Whether the 690 x 527 window fits in the screen's free area at the screen's scale.
bool windowFits(const QScreen &screen);

// The full-screen window: white, the size of the screen, with the maze window held in its middle
// at the window's own size. Qt's scale on the screen (platform::scaleScreen) makes it large; the
// maze window keeps its own pixels, so its margins are outside it for every rule.
class FullScreenHost : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenHost(QWidget *parent = nullptr);

    // Takes the maze window in, in its middle; the maze's title becomes this window's.
    void hold(MazeForm *form);
    // Gives the maze window back as a window of its own, of the flags it had, not shown.
    MazeForm *release();
    MazeForm *form() const { return m_form; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centre();

    QPointer<MazeForm> m_form;
    Qt::WindowFlags m_formFlags;
};

}  // namespace app
