#pragma once

#include <functional>

#include "platform/desktop.h"

namespace window {

// The desktop as the maze windows see it in a class: ESCI ends the child's turn instead of the
// game while a class session runs. Messages and addresses go to the desktop itself.
class ClassDesktop final : public platform::Desktop {
public:
    explicit ClassDesktop(platform::Desktop &desktop) : m_desktop(desktop) {}
    // `endTurn` answers true when it ended a turn, and the game goes on.
    void setTurnEnd(std::function<bool()> endTurn) { m_endTurn = std::move(endTurn); }

    void message(QWidget *owner, const QString &text) override { m_desktop.message(owner, text); }
    void openUrl(const QUrl &url) override { m_desktop.openUrl(url); }
    void quit() override
    {
        if (m_endTurn && m_endTurn())
            return;
        m_desktop.quit();
    }

private:
    platform::Desktop &m_desktop;
    std::function<bool()> m_endTurn;
};

}  // namespace window
