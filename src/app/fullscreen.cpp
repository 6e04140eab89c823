#include "app/fullscreen.h"

#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

#include "app/hostaccessible.h"
#include "levels/board.h"
#include "window/form/mazeform.h"

namespace app {

qreal fullScreenZoom(QSize screenPixels)
{
    return std::min(qreal(screenPixels.width()) / levels::windowWidth,
                    qreal(screenPixels.height()) / levels::windowHeight);
}

bool windowFits(const QScreen &screen)
{
    return screen.availableGeometry().width() >= levels::windowWidth &&
           screen.availableGeometry().height() >= levels::windowHeight;
}

FullScreenHost::FullScreenHost(QWidget *parent) : QWidget(parent)
{
    installHostInterface();
    setObjectName(QStringLiteral("schermoIntero"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

void FullScreenHost::hold(MazeForm *form)
{
    m_form = form;
    m_formFlags = form->windowFlags();
    // A new parent takes the focus from the window: the control that had it keeps it here.
    QPointer<QWidget> focus = form->focusWidget();
    form->setParent(this, Qt::Widget);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    setWindowTitle(form->windowTitle());
    centre();
}

MazeForm *FullScreenHost::release()
{
    MazeForm *form = m_form;
    m_form = nullptr;
    if (form) {
        QPointer<QWidget> focus = form->focusWidget();
        form->hide();
        form->setParent(nullptr, m_formFlags);
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
    return form;
}

void FullScreenHost::centre()
{
    if (!m_form)
        return;
    // Whole window pixels: the screen's scale then puts every edge on the same device pixels.
    m_form->move((width() - m_form->width()) / 2, (height() - m_form->height()) / 2);
}

void FullScreenHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    centre();
}

void FullScreenHost::closeEvent(QCloseEvent *event)
{
    // Closing full screen closes the maze, as its own close box would.
    if (m_form && !m_form->close()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace app
