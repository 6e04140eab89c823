#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <vector>

#include "levels/leveldefinition.h"
#include "rules/turtlesearch.h"
#include "window/print/classprint.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QSpinBox;

namespace window {

// The corner's page for the classroom: the maze with its steps, a sheet of cards, a floor mat of
// the columns and rows chosen (its pages counted before anything is written), or the child's
// last program beside its maze; saved as a PDF where the grown-up chooses. The program is held
// only while the page lives: nothing about the child is written but the page asked for.
class PrintPage : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Maze, Cards, Mat, Program };

    // `level`: the maze on screen; `lastProgram`: the program its end showed, empty if none.
    PrintPage(const levels::LevelDefinition &level, std::vector<rules::Move> lastProgram, QWidget *parent = nullptr);

    void choose(Kind kind);
    Kind chosen() const;
    // The floor mat's columns and rows, kept within the maze's steps and in order.
    void setMatSpans(print::Span columns, print::Span rows);
    print::Span matColumns() const;
    print::Span matRows() const;
    // The pages the chosen page takes, as the page shows it.
    int pages() const;
    QString pagesShown() const;
    // The chosen page as PDF bytes.
    QByteArray pdf() const;
    // Writes the chosen page to `path`, whole or not at all; the page says how it went.
    bool saveTo(const QString &path);
    QString status() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void refresh();
    void askWhereAndSave();

    levels::LevelDefinition m_level;
    std::vector<rules::Move> m_program;
    print::StepGrid m_grid;
    QButtonGroup *m_kinds;
    QLabel *m_title, *m_noProgram, *m_count, *m_size, *m_status;
    QLabel *m_columnsLabel[2], *m_rowsLabel[2];
    QSpinBox *m_columns[2], *m_rows[2];
    QWidget *m_matBox;
    QPushButton *m_save;
    QString m_lastPath;
    bool m_lastSaved = false;
};

}  // namespace window
