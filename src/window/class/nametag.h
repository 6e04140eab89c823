#pragma once

#include <QAbstractButton>

namespace window {

// Whose turn it is, on the board beside the buttons: the child's badge and name. At the maze's
// end it becomes the button that gives the turn to the next child, with that child's badge.
class NameTag : public QAbstractButton {
    Q_OBJECT
public:
    explicit NameTag(QWidget *parent);
    static constexpr QRect place{540, 34, 144, 118};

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
