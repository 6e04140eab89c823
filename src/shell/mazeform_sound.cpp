// What the child hears: each text spoken when it appears, again when its label is clicked, the
// level buttons' captions when pointed at, the counter on a click, and the sound switch.

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "platform/sound.h"
#include "shell/mazeform.h"
#include "shell/soundswitch.h"

namespace shell {

void MazeForm::buildSoundSwitch()
{
    cmdSuono = new SoundSwitch(this);
    cmdSuono->showOn(m_sound.isEnabled());
    connect(cmdSuono, &SoundSwitch::clicked, this, &MazeForm::switchSound);
    auto *key = new QShortcut(QKeySequence(Qt::Key_M), this);
    key->setAutoRepeat(false);  // held down, it switches once
    connect(key, &QShortcut::activated, this, &MazeForm::switchSound);
    for (QWidget *w : {static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(lblTitolo), static_cast<QWidget *>(lblConta),
                       static_cast<QWidget *>(lblNumero)})
        w->installEventFilter(this);
}

void MazeForm::speakText(levels::TextId id)
{
    if (const char *clip = levels::clip(id))
        m_sound.speak({QString::fromUtf8(clip)});
}

void MazeForm::speakShown(const QString &caption)
{
    if (const auto id = levels::findShown(caption.toStdString()))
        speakText(*id);
}

void MazeForm::speakCounter()
{
    m_sound.speak({QString::fromUtf8(levels::clip(levels::TextId::CounterCaption)), QString::number(turns())});
}

void MazeForm::switchSound()
{
    const bool on = !m_sound.isEnabled();
    m_sound.setEnabled(on);
    cmdSuono->showOn(on);
    emit soundSwitched(on);
}

bool MazeForm::event(QEvent *event)
{
    // The instructions are heard once the window's first frame is out.
    if (event->type() == QEvent::Paint && !m_greeted) {
        m_greeted = true;
        QTimer::singleShot(0, this, [this] { speakShown(lblTitolo->text()); });
    }
    return QWidget::event(event);
}

void MazeForm::soundEventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == Command3 || watched == Command2) {
        // Only the child's own Tab speaks: not the focus that comes back with the window (at its
        // opening, after a message), nor the focus Qt moves on when the game disables or hides
        // the focused button (which Qt also calls a Tab).
        const auto reason = type == QEvent::FocusIn ? static_cast<QFocusEvent *>(event)->reason() : Qt::OtherFocusReason;
        const bool tabbed = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !m_gameMovesFocus;
        const bool pointed = type == QEvent::Enter || tabbed;
        if (pointed)
            speakShown(static_cast<QPushButton *>(watched)->text());
        return;
    }
    if (type != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return;
    if (watched == lblTitolo)
        speakShown(lblTitolo->text());
    else if (watched == lblConta || watched == lblNumero)
        speakCounter();
}

}  // namespace shell
