#pragma once

#include <QObject>

namespace window {

class MazeForm;

// The site link: red and bold while the pointer is on it, back to normal once it is on the
// window's own surface, and a click opens the makers' site (once for a double click).
class SiteLink : public QObject {
    Q_OBJECT
public:
    explicit SiteLink(MazeForm &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void highlight();
    void normal();
    void open();

    MazeForm &m_form;
    bool m_doubleClick = false;  // the release that ends a double click opens nothing
};

}  // namespace window
