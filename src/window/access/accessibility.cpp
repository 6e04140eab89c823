// Names and descriptions for screen readers, and the keyboard's way through the window.

#include "window/access/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/drawingboard.h"
#include "levels/board.h"
#include "rules/goal.h"
#include "window/access/accessibleparts.h"
#include "window/access/herald.h"
#include "window/access/screenaccessible.h"
#include "window/form/controls.h"
#include "window/form/controltable.h"
#include "window/form/mazeform.h"
#include "window/end/programstrip.h"
#include "window/end/turntally.h"
#include "window/form/text.h"

namespace window {
namespace {

void describe(QWidget *control, const QString &name, const QString &description)
{
    if (!name.isEmpty())
        control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

using levels::TextId;

// "Secondo labirinto" -> "Apre il secondo labirinto".
QString opens(const QPushButton *levelButton)
{
    QString caption = levelButton->text();
    if (!caption.isEmpty())
        caption[0] = caption[0].toLower();
    return text(TextId::OpensLevel).arg(caption);
}

// Every control of a maze window, and the window itself, told in the screen's pixels; some with
// an interface of the form's own making.
QAccessibleInterface *mazeControlFactory(const QString &, QObject *object)
{
    // The end's parts, in the form or in a full-screen margin.
    if (qobject_cast<ProgramStrip *>(object) || qobject_cast<TurnTally *>(object))
        return inScreenPixels(object, [object] { return madeForEnd(object); });
    auto *control = qobject_cast<QWidget *>(object);
    MazeForm *form = qobject_cast<MazeForm *>(control);
    for (QWidget *w = control; w && !form; w = w->parentWidget())
        form = qobject_cast<MazeForm *>(w);
    if (!form)
        return nullptr;
    return inScreenPixels(object, [form, control] { return madeFor(*form, control); });
}

void describe(QWidget *control, TextId name, TextId description)
{
    describe(control, text(name), text(description));
}

void describeControls(MazeForm &f)
{
    for (const ControlFacts &row : f.controls()) {
        QWidget *control = f.control(row);
        if (!control)
            continue;
        if (row.levelButton != LevelButton::None)
            describe(control, {}, opens(static_cast<QPushButton *>(control)));
        else if (row.accessibleName || row.description)
            describe(control, row.accessibleName ? text(*row.accessibleName) : QString(),
                     row.description ? text(*row.description) : QString());
    }
}

// Tab comes to the option chosen, as it does in a group of options, however it was chosen (a
// click, an arrow, Guarda, an assistive tool); the other takes a click.
void followChoice(MazeForm &f)
{
    for (QRadioButton *option : {f.optOrario, f.optAntiorario})
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// While the hand is to be carried, what to do says the keys beside the mouse.
void describeTitle(MazeForm &f)
{
    f.lblTitolo->setAccessibleDescription(
        text(f.phase() == Phase::Tracing ? TextId::TitleTracingDescription : TextId::TitleDescription));
}

void describeBoard(MazeForm &f)
{
    describe(f.Picture1, TextId::BoardName, TextId::BoardDescription);
    describe(f.Image1, TextId::HandName, TextId::HandDescription);
    describe(f.Image2, TextId::SmileName, TextId::SmileDescription);
    describe(f.imgTarta, levels::animalFacts(f.level().immagineAnimale).name, TextId::AnimalDescription);
    describe(f.lblEsci, TextId::ExitName, TextId::ExitDescription);
    static constexpr TextId headings[] = {TextId::MarkerUp, TextId::MarkerDown, TextId::MarkerRight, TextId::MarkerLeft};
    for (std::size_t k = 0; k < f.img.size(); ++k)
        describe(f.img[k], headings[k], TextId::MarkerDescription);
    for (std::size_t k = 0; k < f.muri.size(); ++k)
        describe(f.muri[k], text(TextId::WallName).arg(f.level().muri[k].index), text(TextId::WallDescription));
}

// The status texts and the site link take the focus while an assistive tool listens: a screen
// reader reads what changes on them. A desktop without one keeps the game's own way through.
void offerFocus(MazeForm &form, bool listening)
{
    const Qt::FocusPolicy policy = listening ? Qt::TabFocus : Qt::NoFocus;
    // The table's order: the instructions, the level buttons and the column under them, the
    // top-right strip, then the rotation panel, then AVANZA below it, the counter and the link. Qt
    // orders only controls that take the focus, and Tab skips hidden ones, so each phase visits
    // only what it shows.
    QWidget *previous = nullptr;
    for (const ControlFacts *row : tabOrder(form.controls())) {
        QWidget *control = form.control(*row);
        if (!control)
            continue;
        if (row->kind == ControlKind::Text)
            control->setFocusPolicy(policy);
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

// Lives as long as the application, which owns it.
class FocusOffer final : public QObject, public QAccessible::ActivationObserver {
public:
    explicit FocusOffer(QObject *application) : QObject(application) { QAccessible::installActivationObserver(this); }
    ~FocusOffer() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *form = qobject_cast<MazeForm *>(w))
                offerFocus(*form, active);
    }
};

}  // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&mazeControlFactory);
        new FocusOffer(qApp);
        return true;
    }();
    Q_UNUSED(installed);
}

void describeHand(MazeForm &form)
{
    form.Image1->setAccessibleDescription(
        text(form.phase() == Phase::Tracing ? TextId::HandDescription : TextId::HandDoneDescription));
}

void describeHeading(MazeForm &form)
{
    // The marker's interface reads where the turtle is as it is asked: told here as changed.
    for (QLabel *marker : form.img) {
        QAccessibleEvent changed(marker, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void makeAccessible(MazeForm &form)
{
    installAccessibleInterfaces();
    // What was asked for while the form was being laid out was made before the controls were
    // known: drop it, so that the next query makes the form's own.
    for (QWidget *control : form.findChildren<QWidget *>())
        if (hasOwnInterface(form, control))
            if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(&form))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));

    describeControls(form);
    describeBoard(form);
    describeHand(form);
    describeTitle(form);
    followChoice(form);
    for (QRadioButton *option : {form.optOrario, form.optAntiorario})
        QObject::connect(option, &QRadioButton::toggled, &form, [&form] { followChoice(form); });
    QObject::connect(&form, &MazeForm::phaseChanged, &form, [&form] {
        describeHand(form);
        describeHeading(form);
        describeTitle(form);
        // The new text is announced (Herald), whatever has the focus, which stays where it is.
    });
    offerFocus(form, QAccessible::isActive());
}

}  // namespace window
