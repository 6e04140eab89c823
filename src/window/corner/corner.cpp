/*
 * Swaps a maze window for a stack of pages and swaps it back. open() puts the corner in the form's
 * place, hides the form and takes the focus; the constructor stops the voice, quiets the guide and
 * makes the list the first page of the stack. addPage() adds a button to the list and a page to
 * the stack, and showPage() and showList() switch between them. The back button, Esc on the list
 * and the close box end in leave(), which has giveBack() restore the form; the destructor calls
 * giveBack() too, and m_left lets it act only once.
 */
#include "window/corner/corner.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/preferences.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/voice/controlvoice.h"
#include "window/voice/guide.h"
#include "window/voice/voice.h"

namespace window {

using levels::TextId;

namespace {

QString shownText(TextId id)
{
    return QString::fromUtf8(levels::shown(id));
}

// Big enough for a finger, and for a grown-up who does not see well.
constexpr int pageButtonHeight = 56;
constexpr int backButtonHeight = 40;  // above a page: the page keeps the window's height

}  // namespace

Corner *Corner::open(MazeForm &form)
{
    // An open corner keeps its form hidden, so a second call for the same form ends here with
    // null.
    if (!form.isVisible() || form.drag().isActive() || QApplication::activeModalWidget())
        return nullptr;
    // In the window: a window of its own in the maze's place. In full screen: a child of the host,
    // over the maze's place in it.
    QWidget *host = form.isWindow() ? nullptr : form.parentWidget();
    // Built before the form is hidden: the constructor notes which widget has the focus, and
    // hiding the form could move it.
    auto *corner = new Corner(form, host);
    if (host) {
        // The corner is the form's sibling in the host, so the form's geometry holds in the same
        // coordinates.
        corner->setGeometry(form.geometry());
    } else {
        corner->setFixedSize(form.size());
        corner->move(form.pos());
    }
    form.hide();
    corner->show();
    if (!host) {
        corner->raise();
        corner->activateWindow();
    }
    // The focus chain is a ring through the whole window, so the next widget may lie outside the
    // corner; such a one is not focused.
    if (QWidget *first = corner->m_pages->currentWidget()->nextInFocusChain(); first && corner->isAncestorOf(first))
        first->setFocus(Qt::OtherFocusReason);
    corner->echo(Utterance{TextId::CornerTitle});
    return corner;
}

Corner::Corner(MazeForm &form, QWidget *parent) : QWidget(parent), m_form(&form)
{
    setObjectName(QStringLiteral("perIGrandi"));
    setWindowTitle(shownText(TextId::CornerTitle));
    setAccessibleName(shownText(TextId::CornerTitle));
    setAutoFillBackground(true);
    m_formFocus = form.focusWidget();
    // Nothing of the maze goes on meanwhile: its speech, its reminders, the hand in the pointer.
    const MazeWindow parts = MazeWindow::of(form);
    if (parts.voice)
        parts.voice->stop(false);
    if (parts.guide) {
        // The guide may have been quiet already, so giveBack() puts this value back rather than
        // plain false.
        m_guideWasQuiet = parts.guide->isQuiet();
        parts.guide->setQuiet(true);
    }

    auto *layout = new QVBoxLayout(this);
    // Every page's way back to the list, for a pointer or a finger as Esc is for the keys.
    m_toList = new QPushButton(shownText(TextId::CornerTitle), this);
    m_toList->setObjectName(QStringLiteral("cmdPerIGrandi"));
    m_toList->setAccessibleName(m_toList->text());
    m_toList->setMinimumHeight(backButtonHeight);
    m_toList->hide();
    connect(m_toList, &QPushButton::clicked, this, &Corner::showList);
    watch(m_toList, Utterance{TextId::CornerTitle});
    layout->addWidget(m_toList);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);
    // Each change of page brings the button back, so a page with a way back of its own calls
    // setWayBackShown(false) after it is shown, every time.
    connect(m_pages, &QStackedWidget::currentChanged, this, [this] {
        m_wayBackShown = true;
        showWayBack();
    });

    m_list = new QWidget(m_pages);
    auto *list = new QVBoxLayout(m_list);
    auto *title = new QLabel(shownText(TextId::CornerTitle), m_list);
    title->setObjectName(QStringLiteral("lblPerIGrandi"));
    QFont big = title->font();
    big.setPixelSize(28);
    big.setBold(true);
    title->setFont(big);
    list->addWidget(title);
    m_buttons = new QVBoxLayout;
    list->addLayout(m_buttons);
    list->addStretch(1);
    m_fullVoice = new QCheckBox(shownText(TextId::CornerFullVoice), m_list);
    m_fullVoice->setObjectName(QStringLiteral("chkVoceIntera"));
    m_fullVoice->setAccessibleName(m_fullVoice->text());
    // Set before the connection below, so that showing the stored preference does not store it
    // again.
    m_fullVoice->setChecked(platform::fullVoicePreferred());
    connect(m_fullVoice, &QCheckBox::toggled, this, [](bool on) { platform::setFullVoicePreferred(on); });
    watch(m_fullVoice, Utterance{TextId::CornerFullVoice});
    list->addWidget(m_fullVoice);
    m_back = new QPushButton(shownText(TextId::CornerBack), m_list);
    m_back->setObjectName(QStringLiteral("cmdTornaAlGioco"));
    m_back->setAccessibleName(m_back->text());
    m_back->setMinimumHeight(pageButtonHeight);
    QFont backFont = m_back->font();
    backFont.setPixelSize(18);
    m_back->setFont(backFont);
    connect(m_back, &QPushButton::clicked, this, &Corner::leave);
    watch(m_back, Utterance{TextId::CornerBack});
    list->addWidget(m_back);
    m_pages->addWidget(m_list);
}

// A corner deleted without leave() still brings the maze back; after leave() this does nothing.
Corner::~Corner()
{
    giveBack();
}

// The form must still exist and have a voice, as neither pointer is checked here; echo() tests the
// form first.
Voice &Corner::voice()
{
    return *MazeWindow::of(*m_form).voice;
}

Utterance Corner::wordsOf(const QString &text)
{
    Utterance words;
    words.clips << QLatin1Char('=') + text;
    // The length is reckoned at 75 milliseconds a character: a name of 20 characters gets 1500.
    words.millis = int(text.size()) * 75;
    return words;
}

void Corner::watch(QWidget *control, const Utterance &says)
{
    // With the form gone, or no control voice in its window, the control simply goes unwatched.
    if (ControlVoice *controls = m_form ? MazeWindow::of(*m_form).controlVoice : nullptr)
        controls->watch(control, says);
}

void Corner::echo(const Utterance &what)
{
    if (m_form)
        voice().echo(what);
}

void Corner::addButton(QPushButton *button, QWidget *page, const Utterance &says)
{
    button->setAccessibleName(button->text());
    button->setMinimumHeight(pageButtonHeight);
    QFont font = button->font();
    font.setPixelSize(18);
    button->setFont(font);
    m_buttons->addWidget(button);
    m_pages->addWidget(page);
    connect(button, &QPushButton::clicked, this, [this, page] { showPage(page); });
    watch(button, says);
    // The list's Tab order: the pages, then the choice and the way back.
    setTabOrder(button, m_fullVoice);
    // Placed again for every page: once A is added the order is A, choice, way back, and adding B
    // makes it A, B, choice, way back.
    setTabOrder(m_fullVoice, m_back);
}

void Corner::addPage(const QString &name, QWidget *page)
{
    addButton(new QPushButton(name, m_list), page, wordsOf(name));
}

void Corner::addPage(TextId name, QWidget *page)
{
    addButton(new QPushButton(shownText(name), m_list), page, Utterance{name});
}

// The page must already be in the stack, since setCurrentWidget() does not switch to a widget the
// stack does not hold.
void Corner::showPage(QWidget *page)
{
    m_pages->setCurrentWidget(page);
    if (QWidget *first = page->nextInFocusChain(); first && page->isAncestorOf(first))
        first->setFocus(Qt::OtherFocusReason);
}

void Corner::setWayBackShown(bool shown)
{
    // Holds until the next change of page, which sets it to true again.
    m_wayBackShown = shown;
    showWayBack();
}

void Corner::showWayBack()
{
    m_toList->setVisible(m_wayBackShown && m_pages->currentWidget() != m_list);
}

void Corner::showList()
{
    // The switch fires currentChanged, and showWayBack() then hides the button because the list is
    // current.
    m_pages->setCurrentWidget(m_list);
    if (QWidget *first = m_list->nextInFocusChain(); first && m_list->isAncestorOf(first))
        first->setFocus(Qt::OtherFocusReason);
}

void Corner::leave()
{
    if (m_left)
        return;
    // Only a corner that is its own window can have been dragged; the maze then comes back where
    // the corner was left. In a host the form keeps its place.
    if (isWindow() && isVisible() && m_form)
        m_form->move(pos());
    hide();
    giveBack();
    emit closed();
    // Deferred, because leave() can be running inside the click of a button the corner owns.
    deleteLater();
}

void Corner::giveBack()
{
    // The form is held by a QPointer: if it was destroyed meanwhile there is nothing to restore,
    // and leave() still closes the corner.
    if (m_left || !m_form)
        return;
    m_left = true;
    const MazeWindow parts = MazeWindow::of(*m_form);
    if (parts.voice)
        parts.voice->stop(false);
    if (parts.guide)
        parts.guide->setQuiet(m_guideWasQuiet);
    m_form->show();
    if (m_form->isWindow())
        m_form->activateWindow();
    // After the form is shown again, and only if the widget that had the focus still exists.
    if (m_formFocus)
        m_formFocus->setFocus(Qt::OtherFocusReason);
}

// Receives the keys the focused control did not use, so a control with its own arrow keys keeps
// them.
void Corner::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_pages->currentWidget() != m_list)
            showList();
        else
            leave();
        return;
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The check box is a QAbstractButton too, so Enter toggles it as it presses the others.
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget())) {
            button->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Corner::closeEvent(QCloseEvent *event)
{
    // The window's close box is the way back to the game, not the game's end.
    event->accept();
    // Hides the corner, restores the maze and schedules the deletion; if leave() has already run,
    // it returns at once.
    leave();
}

}  // namespace window
