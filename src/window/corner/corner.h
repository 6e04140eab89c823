#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "levels/texts.h"
#include "window/form/mazeform.h"
#include "window/voice/utterance.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace window {

class Voice;

// The grown-ups' corner ("Per i grandi"): it takes the place of a maze window, in the window's
// own place or in the full-screen host that holds it, and lists its pages as big buttons. The
// maze is only hidden while it is open: closing the corner shows it again as it was (the same
// maze, phase, trail and patience), the guide's reminders held meanwhile. Its controls say their
// names through the maze window's voice, as the game's do, and are reached by Tab, the arrows and
// Enter; Esc goes back from a page to the list, and from the list to the game.
class Corner : public QWidget {
    Q_OBJECT
public:
    // Opens the corner in the place of `form`, which must be shown; null while a drag or a message
    // holds the form. The corner deletes itself once closed.
    static Corner *open(MazeForm &form);
    ~Corner() override;

    // A page, listed as a big button named `name`, shown in the corner's place when pressed. The
    // corner takes it.
    void addPage(const QString &name, QWidget *page);
    // The same for a page whose name is one of the game's texts: said as its clip, so that a
    // recording of it speaks.
    void addPage(levels::TextId name, QWidget *page);
    // One of the pages added, in the corner's place, its first control focused.
    void showPage(QWidget *page);
    // Back to the list of pages.
    void showList();
    // A page that shows a way back of its own (the maze editor's) gives it the window's height.
    void setWayBackShown(bool shown);
    // Back to the game.
    void leave();

    MazeForm *form() const { return m_form; }
    Voice &voice();
    // `control` says `says` when the pointer or the grown-up's Tab reaches it, as the game's controls do.
    void watch(QWidget *control, const Utterance &says);
    // Said through the voice, for words a screen reader also reads (a control, a page's text).
    void echo(const Utterance &what);
    // Speech of words typed at run time: a page's name.
    static Utterance wordsOf(const QString &text);

    QStackedWidget *pages() const { return m_pages; }
    QCheckBox *fullVoiceChoice() const { return m_fullVoice; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Corner(MazeForm &form, QWidget *parent);
    void addButton(QPushButton *button, QWidget *page, const Utterance &says);

    void giveBack();

    QPointer<MazeForm> m_form;
    QPointer<QWidget> m_formFocus;  // what had the focus in the maze
    bool m_guideWasQuiet = false;
    bool m_left = false;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_buttons = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_toList = nullptr;
    bool m_wayBackShown = true;
    void showWayBack();
    QCheckBox *m_fullVoice = nullptr;
};

}  // namespace window
