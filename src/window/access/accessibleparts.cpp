#include "window/access/accessibleparts.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "platform/drawingboard.h"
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

// The patience bar is a progress bar whose value is its height, full at the level's start. Only
// bumps shrink it: it offers nothing to do.
class MeterAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    MeterAccessible(ShapeControl *bar, float fullHeight)
        : QAccessibleWidget(bar, QAccessible::ProgressBar), m_full(fullHeight)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return nullptr;
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override
    {
        return static_cast<double>(static_cast<const ShapeControl *>(widget())->area().height);
    }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return static_cast<double>(m_full); }
    // Qt 6.4's AT-SPI bridge offers Increase and Decrease on every value and reckons their step
    // from the minimum: with none, they answer that they failed, as they do nothing. The bridge
    // reads a minimum of none as 0, the bar's own.
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    float m_full;
};

// A control whose one action does what the pointer does on it: the site link opens the site as a
// click does, the hand is picked up as a press at its centre picks it up.
class PointedAccessible final : public QAccessibleWidget {
public:
    PointedAccessible(QWidget *control, QAccessible::Role role, QString action, bool click)
        : QAccessibleWidget(control, role), m_action(std::move(action)), m_click(click)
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
        if (widget()->isVisible() && widget()->isEnabled())
            names.prepend(m_action);
        return names;
    }
    void doAction(const QString &name) override
    {
        if (name == m_action && actionNames().contains(name))
            pressAtCentre(widget(), m_click);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QString m_action;
    bool m_click;
};

}  // namespace

bool hasOwnInterface(const MazeForm &form, const QWidget *control)
{
    return control == &form || control == form.Picture1 || control == form.lblConta || control == form.Shape2 ||
           control == form.lblSito || control == form.Image1;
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
        return new MeterAccessible(form.Shape2, form.level().barraPazienza.height);
    if (control == form.lblSito)
        return new PointedAccessible(form.lblSito, QAccessible::Link, QAccessibleActionInterface::pressAction(), true);
    return new PointedAccessible(form.Image1, QAccessible::Graphic, text(TextId::HandPickUp), false);
}

}  // namespace window
