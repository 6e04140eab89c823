#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "levels/edgegrid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace window {

class EdgeBoard;

// The grown-ups' maze editor: the turtle's grid beside where to begin (empty, a fixed maze, a
// generated number, a teacher's file), the fewest turns proven as the teacher draws, or why the
// maze cannot be played yet, undo, and the maze saved as a teacher's file in `folder`, whole or
// not at all. The page is built in the language set.
class MazeEditor : public QWidget {
    Q_OBJECT

public:
    explicit MazeEditor(QString folder, QWidget *parent = nullptr);

    // Begins from a maze: the one before can be had back with undo.
    void open(const levels::EdgeGrid &grid, const QString &name = {});
    // Begins from a teacher's file; false, with the reason shown, where it cannot be read.
    bool openFile(const QString &path);
    // The teachers' files offered to begin from, read again from the folder.
    void listFiles();

    const levels::EdgeGrid &grid() const;
    EdgeBoard *board() const { return m_board; }
    QString status() const;

    void undo();
    // Saves under the name written; true when the file is whole in the folder.
    bool save();

signals:
    // What the status says now: the fewest turns, or why the maze cannot be played yet.
    void proven(const QString &status);
    void saved(const QString &path);
    // What a save, or a file that cannot be opened, answers: where it went, or why not.
    void answered(const QString &words);
    void back();

private:
    void begin(const levels::EdgeGrid &grid, const QString &name, int dropped);
    void proveAndShow();

    QString m_folder;
    EdgeBoard *m_board = nullptr;
    QSpinBox *m_number = nullptr;
    QComboBox *m_files = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_walls = nullptr;
    QLabel *m_note = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_undo = nullptr;
    QLabel *m_saved = nullptr;
    std::vector<levels::EdgeGrid> m_before;
};

}  // namespace window
