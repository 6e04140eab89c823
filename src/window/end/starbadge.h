#pragma once

#include <QWidget>

namespace window {

// A big five-pointed star, gold with a dark edge, drawn in code: the praise at the exit.
class StarBadge : public QWidget {
    Q_OBJECT
public:
    StarBadge(QWidget *parent, QPoint centre);
    static constexpr int size = 44;

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace window
