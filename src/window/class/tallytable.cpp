/*
 * Shows the session's tally as a read-only table, one row a child in the session's order. The
 * constructor fixes the columns and headers, and showTally can be called again after any change,
 * since it reuses the cells it finds and creates those lacking.
 */
#include "window/class/tallytable.h"

#include <QHeaderView>

#include "window/class/badge.h"
#include "window/form/text.h"

namespace window {

using levels::TextId;

TallyTable::TallyTable(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("classTally"));
    setAccessibleName(text(TextId::ClassTable));
    setColumnCount(columns);
    // The order of the labels must match the values array in showTally.
    setHorizontalHeaderLabels({text(TextId::ClassColumnChild), text(TextId::ClassColumnMazes), text(TextId::ClassColumnTurns),
                               text(TextId::ClassColumnFewest), text(TextId::ClassColumnBumps), text(TextId::ClassColumnStars)});
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setIconSize(QSize(32, 32));
    verticalHeader()->setDefaultSectionSize(36);
}

void TallyTable::showTally(const rules::ClassSession &session)
{
    const std::vector<rules::Child> &children = session.children();
    // Shrinking deletes the cells of the rows removed; growing adds rows without items, hence the
    // null checks below.
    setRowCount(static_cast<int>(children.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const rules::Child &child = children[static_cast<std::size_t>(row)];
        const rules::Tally t = session.tally(row);
        auto *name = item(row, 0);
        if (!name) {
            name = new QTableWidgetItem;
            setItem(row, 0, name);
        }
        name->setText(childName(child));
        name->setIcon(QIcon(badgePixmap(child.badge, 32, devicePixelRatioF())));
        // An absent child is shown lighter, never marked.
        name->setForeground(child.absent ? palette().color(QPalette::Disabled, QPalette::Text) : palette().color(QPalette::Text));
        // Column c shows values[c - 1], as column 0 is the name: mazes in column 1, stars in
        // column 5.
        const int values[] = {t.mazes, t.turns, t.fewest, t.bumps, t.stars};
        for (int c = 1; c < columns; ++c) {
            auto *cell = item(row, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignCenter);
                setItem(row, c, cell);
            }
            // The stars drawn, as many as earned; none earned, nothing.
            cell->setText(c == 5 ? QString(values[c - 1], QChar(0x2605)) : QString::number(values[c - 1]));
            // Three stars are drawn as three characters, so assistive tools are given "3" instead,
            // and "0" where the cell is empty.
            if (c == 5)
                cell->setData(Qt::AccessibleTextRole, QString::number(values[c - 1]));
        }
    }
}

}  // namespace window
