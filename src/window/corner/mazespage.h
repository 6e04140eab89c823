#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace window {

class MazeEditor;

// The grown-ups' page of mazes: the teachers' folder as the game reads it, each file with the
// fewest turns it takes or, for one the game refuses, why in the teacher's words (the line, the
// column and what is wrong), and the editor, to draw a new maze or mend a file. Built in the
// language set.
class MazesPage : public QWidget {
    Q_OBJECT

public:
    // At most this many files are read and shown; a folder of thousands never holds the page up.
    static constexpr int listed = 200;

    explicit MazesPage(QString folder, QWidget *parent = nullptr);

    // Reads the folder again.
    void refresh();

    MazeEditor *editor() const { return m_editor; }
    // What the list says of each file, in its order: the name, then a line feed and what it says.
    QStringList rows() const;
    // Shows the editor, beginning from a file, or from an empty grid.
    void edit(const QString &path = {});
    void showList();

signals:
    // The editor shown, with its own way back to the list, or the list again.
    void editing(bool on);

private:
    QString m_folder;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_rows = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QLabel *m_more = nullptr;
    MazeEditor *m_editor = nullptr;
    QStringList m_said;
};

}  // namespace window
