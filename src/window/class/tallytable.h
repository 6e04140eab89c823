#pragma once

#include <QTableWidget>

#include "rules/classsession.h"

namespace window {

// The class's tally as a child may see it: a row a child in the teacher's order, the badge and
// name, the mazes, the turns beside the fewest, the bumps and the stars; no ranks, no red. A
// table to assistive technology, a cell each.
class TallyTable : public QTableWidget {
    Q_OBJECT
public:
    explicit TallyTable(QWidget *parent = nullptr);
    void showTally(const rules::ClassSession &session);
    static constexpr int columns = 6;
};

}  // namespace window
