#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace window {

class ClassMode;
class TallyTable;

// The teacher's page of a class: the children's first names or badges and home languages, typed
// or picked, added, marked absent, skipped at any time; the mazes of the turns; the turns begun,
// passed, the tally shown, read out and exported on request; the session ended, with the export
// offered first. Nothing it holds is written anywhere unless the teacher exports it.
class ClassPage : public QWidget {
    Q_OBJECT
public:
    explicit ClassPage(ClassMode &mode, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    TallyTable *tally() const { return m_tally; }
    // Where the export goes; the home folder until the teacher types another.
    QLineEdit *folderField() const { return m_folder; }
    // The last thing the page said (an export written or refused, nobody present).
    QString status() const;

    void addChild();
    void startTurns();
    void exportNow();
    // Asks whether to export first, then ends; false when the teacher cancelled or the export failed.
    bool endSession();

signals:
    // The turns began: the board is the children's now.
    void turnsStarted();

private:
    void refresh();
    void say(const QString &words);

    ClassMode &m_mode;
    QLineEdit *m_name;
    QComboBox *m_badge;
    QComboBox *m_language;
    QListWidget *m_roster;
    QComboBox *m_sequence;
    QLineEdit *m_sequenceValue;
    TallyTable *m_tally;
    QLineEdit *m_folder;
    QLabel *m_status;
    QPushButton *m_start;
    bool m_refreshing = false;
};

}  // namespace window
