#include "window/access/accessibleparts.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/drawingboard.h"
#include "rules/patience.h"
#include "window/access/cardlistaccessible.h"
#include "window/access/herald.h"
#include "window/access/screenaccessible.h"
#include "window/end/programstrip.h"
#include "window/end/turntally.h"
#include "window/form/controls.h"
#include "window/voice/highlightframe.h"
#include "window/form/mazeform.h"
#include "window/form/text.h"

namespace window {
namespace {

using levels::TextId;

// A press, then for a click its release, at the centre of a control, as the pointer gives them.
void pressAtCentre(QWidget *control, bool release)
{
    const QPointF at = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    if (!release)
        return;
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &up);
}

// W's words, said for an assistive tool's action on the hand or the turtle.
void tellPlace(QWidget *control)
{
    for (QWidget *w = control; w; w = w->parentWidget())
        if (auto *form = qobject_cast<MazeForm *>(w)) {
            if (auto *herald = form->findChild<Herald *>(QString(), Qt::FindDirectChildrenOnly))
                herald->tellPlace();
            return;
        }
}

// A container whose accessible children are the child widgets it keeps in the tree.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget *container, QAccessible::Role role) : QAccessibleWidget(container, role) {}

    int childCount() const override { return static_cast<int>(members().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = members();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(members().indexOf(qobject_cast<QWidget *>(child->object())));
    }

protected:
    virtual bool inTree(const QWidget *child) const = 0;

private:
    QList<QWidget *> members() const
    {
        QList<QWidget *> all = widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        all.removeIf([this](const QWidget *w) { return w->isWindow() || !inTree(w); });
        return all;
    }
};

// The maze window: a frame of its own, and in full screen the maze inside the host's frame.
class FormAccessible final : public ContainerAccessible {
public:
    explicit FormAccessible(MazeForm &form) : ContainerAccessible(&form, QAccessible::Window), m_form(form) {}

    QAccessible::Role role() const override { return m_form.isWindow() ? QAccessible::Window : QAccessible::Pane; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !m_form.isWindow())
            return window::text(m_form.level().didascaliaInizio);
        return ContainerAccessible::text(t);
    }

protected:
    bool inTree(const QWidget *child) const override
    {
        // The meter's frame is a drawing; the counter's caption and the meter's are in their names;
        // the frame around a control the voice names is only its look.
        const auto &lines = m_form.lines;
        return std::find(lines.begin(), lines.end(), child) == lines.end() && child != m_form.lblNumero &&
               child != m_form.lblPazienza && !qobject_cast<const HighlightFrame *>(child);
    }

private:
    MazeForm &m_form;
};

// The board, with the animal, the hand, the exit and the markers on it; the walls are pictures
// the hand must not touch, told by the messages that a touch brings.
class BoardAccessible final : public ContainerAccessible {
public:
    explicit BoardAccessible(MazeForm &form) : ContainerAccessible(form.Picture1, QAccessible::Client), m_form(form) {}

protected:
    bool inTree(const QWidget *child) const override
    {
        // One turtle: the marker shown, not the headings hidden beside it.
        if (std::find(m_form.img.begin(), m_form.img.end(), child) != m_form.img.end())
            return child->isVisibleTo(m_form.Picture1);
        return std::find(m_form.muri.begin(), m_form.muri.end(), child) == m_form.muri.end();
    }

private:
    MazeForm &m_form;
};

// The counter's caption is a bare number: its name says what it counts, and follows the
// caption (QLabel::setText announces a name change while no fixed name is set).
class CounterAccessible final : public QAccessibleWidget {
public:
    explicit CounterAccessible(QLabel *counter) : QAccessibleWidget(counter, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return window::text(TextId::CounterCaption) + u' ' + static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The patience bar: a progress bar whose value is said in words, the bumps it still takes, in its
// name; it offers no number, which a screen reader would read as a bare percentage. Its name is
// its text too: a screen reader's flat review shows a bar by its value alone, and without a text
// it showed nothing beside the exit on its line. Only bumps shrink it: it offers nothing to do.
class MeterAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MeterAccessible(ShapeControl *bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface || t == QAccessible::ActionInterface)
            return nullptr;
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto height = static_cast<const ShapeControl *>(widget())->area().height;
        const int left = static_cast<int>(height / rules::patienceStep);
        return widget()->accessibleName() + QStringLiteral(": ") + countedText(TextId::MeterLeft, left);
    }

    // The text: its name, read only, every character over the whole bar.
    QString text(int startOffset, int endOffset) const override
    {
        return words().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(words().size()); }
    QRect characterRect(int) const override { return ScreenAccessible::onScreen(widget()); }
    int offsetAtPoint(const QPoint &) const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString words() const { return text(QAccessible::Name); }
};

// A control whose one action does what the pointer does on it: the site link opens the site as a
// click does, the hand is picked up as a press at its centre picks it up.
class PointedAccessible final : public QAccessibleWidget {
public:
    // `where`: it also offers W's "Dove sono".
    PointedAccessible(QWidget *control, QAccessible::Role role, QString action, bool click, bool where = false)
        : QAccessibleWidget(control, role), m_action(std::move(action)), m_click(click), m_where(where)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The link is named by the address it shows.
        const auto *label = qobject_cast<const QLabel *>(widget());
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && label)
            return label->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_where)
            names.prepend(window::text(TextId::WhereAmI));
        if (widget()->isVisible() && widget()->isEnabled())
            names.prepend(m_action);
        return names;
    }
    void doAction(const QString &name) override
    {
        if (!actionNames().contains(name))
            QAccessibleWidget::doAction(name);
        else if (name == m_action)
            pressAtCentre(widget(), m_click);
        else if (m_where && name == window::text(TextId::WhereAmI))
            tellPlace(widget());
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QString m_action;
    bool m_click;
    bool m_where;
};

// The turtle: the marker of its heading, described by where it is along the best way, with W's
// "Dove sono" as its action.
class MarkerAccessible final : public QAccessibleWidget {
public:
    MarkerAccessible(MazeForm &form, QWidget *marker) : QAccessibleWidget(marker, QAccessible::Graphic), m_form(form) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return turtlePlaceWords(m_form);
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{window::text(TextId::WhereAmI)} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == window::text(TextId::WhereAmI))
            tellPlace(widget());
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == window::text(TextId::WhereAmI) ? QStringList{QStringLiteral("W")} : QStringList{};
    }

private:
    MazeForm &m_form;
};

// One card of the end's strip: an item of no object of its own.
class EndCardItem final : public QAccessibleInterface {
public:
    EndCardItem(ProgramStrip *strip, int index) : m_strip(strip), m_index(index) {}

    bool isValid() const override { return m_strip && m_index < m_strip->cardCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_strip ? m_strip->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_strip.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_strip->cardName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The card's place in the strip, brought to the strip's place on the screen.
        const QRect screen = ScreenAccessible::onScreen(m_strip);
        const qreal s = m_strip->width() > 0 ? static_cast<qreal>(screen.width()) / m_strip->width() : 1;
        const QRect card = m_strip->cardPlaces()[static_cast<std::size_t>(m_index)];
        return QRectF(screen.x() + card.x() * s, screen.y() + card.y() * s, card.width() * s, card.height() * s)
            .toAlignedRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<ProgramStrip> m_strip;
    int m_index;
};

// The tally: the numbers its rows show, after the name that tells what they count.
class TallyAccessible final : public QAccessibleWidget {
public:
    explicit TallyAccessible(TurnTally *tally) : QAccessibleWidget(tally, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *tally = static_cast<const TurnTally *>(widget());
        if (t == QAccessible::Name)
            return widget()->accessibleName() + QStringLiteral(": %1, %2").arg(tally->turns()).arg(tally->fewest());
        return QAccessibleWidget::text(t);
    }
};

// The end's program: a list of its cards.
using EndStripAccessible = CardListAccessible<ProgramStrip, EndCardItem>;

}  // namespace

bool hasOwnInterface(const MazeForm &form, const QWidget *control)
{
    return control == &form || control == form.Picture1 || control == form.lblConta || control == form.Shape2 ||
           control == form.lblSito || control == form.Image1 ||
           std::find(form.img.begin(), form.img.end(), control) != form.img.end();
}

QAccessibleInterface *madeForEnd(QObject *object)
{
    if (auto *strip = qobject_cast<ProgramStrip *>(object))
        return new EndStripAccessible(strip);
    if (auto *tally = qobject_cast<TurnTally *>(object))
        return new TallyAccessible(tally);
    return nullptr;
}

QAccessibleInterface *madeFor(MazeForm &form, QWidget *control)
{
    if (control == &form)
        return new FormAccessible(form);
    if (!hasOwnInterface(form, control))
        return nullptr;
    if (control == form.Picture1)
        return new BoardAccessible(form);
    if (control == form.lblConta)
        return new CounterAccessible(form.lblConta);
    if (control == form.Shape2)
        return new MeterAccessible(form.Shape2);
    if (control == form.lblSito)
        return new PointedAccessible(form.lblSito, QAccessible::Link, QAccessibleActionInterface::pressAction(), true);
    if (control == form.Image1)
        return new PointedAccessible(form.Image1, QAccessible::Graphic, text(TextId::HandPickUp), false, true);
    return new MarkerAccessible(form, control);
}

}  // namespace window
