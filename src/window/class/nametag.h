#pragma once

#include <QAbstractButton>

namespace window {

// Whose turn it is, in the window's top bar between the site's line and the strip, where every
// phase leaves room: the child's badge and name. At the maze's end it becomes the button that
// gives the turn to the next child, with that child's badge.
class NameTag : public QAbstractButton {
    Q_OBJECT
public:
    explicit NameTag(QWidget *parent);
    static constexpr QRect place{372, 1, 186, 30};  // after the site link, before the strip
    // Right to left the strip's buttons stand at the left edge and the site's link after them:
    // the tag goes between the two.
    static constexpr QRect placeRightToLeft{132, 1, 184, 30};

    void showTurn(int badge, const QString &name);
    void showNext(int badge, const QString &name);
    bool isNext() const { return m_next; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_badge = 0;
    QString m_caption;
    bool m_next = false;
};

}  // namespace window
