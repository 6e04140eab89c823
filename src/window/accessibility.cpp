// Names and descriptions for screen readers, and the keyboard's way through the window.

#include "window/accessibility.h"
#include "window/soundswitch.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/drawingboard.h"
#include "window/controls.h"
#include "window/languageswitch.h"
#include "window/mazeform.h"
#include "window/text.h"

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

// The counter's caption is a bare number: its name says what it counts, and follows the
// caption (QLabel::setText announces a name change while no fixed name is set).
class CounterAccessible final : public QAccessibleWidget {
public:
    explicit CounterAccessible(QLabel *counter) : QAccessibleWidget(counter, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return window::text(levels::TextId::CounterCaption) + u' ' + static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The patience bar is a progress bar whose value is its height, full at the level's start.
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
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override
    {
        return static_cast<double>(static_cast<const ShapeControl *>(widget())->area().height);
    }
    void setCurrentValue(const QVariant &) override {}  // read only: only bumps shrink it
    QVariant maximumValue() const override { return static_cast<double>(m_full); }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    float m_full;
};

QAccessibleInterface *mazeControlFactory(const QString &, QObject *object)
{
    auto *control = qobject_cast<QWidget *>(object);
    // The counter and the meter lie on the maze window itself, which full screen holds inside another.
    auto *form = control ? qobject_cast<MazeForm *>(control->parentWidget()) : nullptr;
    if (!form || control == form)
        return nullptr;
    if (control == form->lblConta)
        return new CounterAccessible(form->lblConta);
    if (control == form->Shape2)
        return new MeterAccessible(form->Shape2, form->level().barraPazienza.height);
    return nullptr;
}

void describe(QWidget *control, TextId name, TextId description)
{
    describe(control, text(name), text(description));
}

void describeControls(MazeForm &f)
{
    describe(f.Command3, {}, opens(f.Command3));
    describe(f.Command2, {}, opens(f.Command2));
    describe(f.cmdGomma, {}, text(TextId::ResetDescription));
    describe(f.cmdFine, {}, text(TextId::QuitDescription));
    describe(f.Command1, {}, text(TextId::ForwardDescription));
    describe(f.Frame1, {}, text(TextId::PanelDescription));
    // The captions " - (orario)" and "+ (antiorario)" read badly aloud.
    describe(f.optOrario, TextId::ClockwiseName, TextId::ClockwiseDescription);
    describe(f.optAntiorario, TextId::CounterClockwiseName, TextId::CounterClockwiseDescription);
    describe(f.imgOrario, TextId::ClockwiseArrowName, TextId::ClockwiseArrowDescription);
    describe(f.imgAnti, TextId::CounterClockwiseArrowName, TextId::CounterClockwiseArrowDescription);
    describe(f.cmdRuota, {}, text(TextId::TurnDescription));
    describe(f.lblTitolo, {}, text(TextId::TitleDescription));
    describe(f.lblSito, {}, text(TextId::SiteDescription));
    describe(f.lblNumero, {}, text(TextId::CounterDescription));
    describe(f.lblConta, {}, text(TextId::CounterDescription));
    describe(f.imgNo, TextId::SadFaceName, TextId::SadFaceDescription);
    describe(f.Shape2, TextId::MeterName, TextId::MeterDescription);
    for (LineControl *line : f.lines)
        describe(line, text(TextId::MeterFrameName), {});
    describe(f.cmdNuovo, TextId::NextMaze, TextId::NextMazeDescription);
    describe(f.cmdSchermo, TextId::FullScreenName, TextId::FullScreenDescription);
}

void describeBoard(MazeForm &f)
{
    describe(f.Picture1, TextId::BoardName, TextId::BoardDescription);
    describe(f.Image1, TextId::HandName, TextId::HandDescription);
    describe(f.Image2, TextId::SmileName, TextId::SmileDescription);
    describe(f.imgTarta, f.level().nomeAnimale, TextId::AnimalDescription);
    describe(f.lblEsci, TextId::ExitName, TextId::ExitDescription);
    static constexpr TextId headings[] = {TextId::MarkerUp, TextId::MarkerDown, TextId::MarkerRight, TextId::MarkerLeft};
    for (std::size_t k = 0; k < f.img.size(); ++k)
        describe(f.img[k], headings[k], TextId::MarkerDescription);
    for (std::size_t k = 0; k < f.muri.size(); ++k)
        describe(f.muri[k], text(TextId::WallName).arg(f.level().muri[k].index), text(TextId::WallDescription));
}

}  // namespace

void makeAccessible(MazeForm &form)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&mazeControlFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    // A label asks for its interface as soon as it gets its text, before the form holds it:
    // drop what was made then, so that the next query comes to the factory.
    for (QWidget *control : {static_cast<QWidget *>(form.lblConta), static_cast<QWidget *>(form.Shape2)})
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));

    describeControls(form);
    describeBoard(form);

    // The level buttons and the column under them, then the rotation panel, then AVANZA below it.
    // Hidden controls are skipped by Tab, so each phase visits only what it shows.
    QWidget *const order[] = {form.Command3, form.Command2, form.cmdGomma, form.cmdFine, form.cmdNuovo, form.cmdLingua,
                              form.cmdSchermo, form.cmdSuono,
                              form.optOrario, form.optAntiorario, form.cmdRuota, form.Command1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

}  // namespace window
