// Names and descriptions for screen readers, and the keyboard's way through the window.

#include "shell/accessibility.h"
#include "shell/soundswitch.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/drawingboard.h"
#include "shell/controls.h"
#include "shell/mazeform.h"
#include "shell/text.h"

namespace shell {
namespace {

void describe(QWidget *control, const QString &name, const QString &description)
{
    if (!name.isEmpty())
        control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// "Secondo labirinto" -> "Apre il secondo labirinto".
QString opens(const QPushButton *levelButton)
{
    QString caption = levelButton->text();
    if (!caption.isEmpty())
        caption[0] = caption[0].toLower();
    return QStringLiteral("Apre il %1").arg(caption);
}

QString animalName(levels::Animal animal)
{
    switch (animal) {
    case levels::Animal::Dog:
        return QStringLiteral("Il cagnolino");
    case levels::Animal::Rabbit:
        return QStringLiteral("Il coniglio");
    case levels::Animal::Turtle:
        return QStringLiteral("La tartaruga");
    }
    return {};
}

// The counter's caption is a bare number: its name says what it counts, and follows the
// caption (QLabel::setText announces a name change while no fixed name is set).
class CounterAccessible final : public QAccessibleWidget {
public:
    explicit CounterAccessible(QLabel *counter) : QAccessibleWidget(counter, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return shell::text(levels::TextId::CounterCaption) + u' ' + static_cast<const QLabel *>(widget())->text();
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

void describeControls(MazeForm &f)
{
    describe(f.Command3, {}, opens(f.Command3));
    describe(f.Command2, {}, opens(f.Command2));
    describe(f.cmdGomma, {}, QStringLiteral("Ricomincia questo labirinto da capo"));
    describe(f.cmdFine, {}, QStringLiteral("Chiude il gioco"));
    describe(f.Command1, {}, QStringLiteral("La tartaruga fa un passo avanti"));
    describe(f.Frame1, {}, QStringLiteral("Il verso in cui RUOTA gira la tartaruga"));
    // The captions " - (orario)" and "+ (antiorario)" read badly aloud.
    describe(f.optOrario, QStringLiteral("Verso orario"), QStringLiteral("RUOTA gira la tartaruga in senso orario"));
    describe(f.optAntiorario, QStringLiteral("Verso antiorario"),
             QStringLiteral("RUOTA gira la tartaruga in senso antiorario"));
    describe(f.imgOrario, QStringLiteral("Freccia oraria"), QStringLiteral("È scelto il verso orario"));
    describe(f.imgAnti, QStringLiteral("Freccia antioraria"), QStringLiteral("È scelto il verso antiorario"));
    describe(f.cmdRuota, {}, QStringLiteral("La tartaruga gira di un quarto di giro nel verso scelto"));
    describe(f.lblTitolo, {}, QStringLiteral("Che cosa fare adesso"));
    describe(f.lblSito, {}, QStringLiteral("Apre il sito nel browser"));
    describe(f.lblNumero, {}, QStringLiteral("Quante volte hai premuto RUOTA"));
    describe(f.lblConta, {}, QStringLiteral("Quante volte hai premuto RUOTA"));
    describe(f.imgNo, QStringLiteral("Faccina triste"), QStringLiteral("La pazienza di Brumilla è finita"));
    describe(f.Shape2, QStringLiteral("Pazienza di Brumilla"),
             QStringLiteral("La barra verde si accorcia ogni volta che la manina tocca un muro"));
    for (LineControl *line : f.lines)
        describe(line, QStringLiteral("Cornice della pazienza"), {});
}

void describeBoard(MazeForm &f)
{
    describe(f.Picture1, QStringLiteral("Lavagna del labirinto"),
             QStringLiteral("Porta la manina dall'animale fino all'uscita senza toccare i muri"));
    describe(f.Image1, QStringLiteral("Manina con la matita"),
             QStringLiteral("Tienila premuta con il mouse e portala fino all'uscita"));
    describe(f.Image2, QStringLiteral("Faccina sorridente"), QStringLiteral("La manina ha trovato l'uscita"));
    describe(f.imgTarta, animalName(f.level().immagineAnimale),
             QStringLiteral("Salta sull'uscita quando la tartaruga la raggiunge"));
    describe(f.lblEsci, QStringLiteral("Uscita del labirinto"), QStringLiteral("Porta qui la manina"));
    static constexpr const char *headings[] = {"verso l'alto", "verso il basso", "verso destra", "verso sinistra"};
    for (std::size_t k = 0; k < f.img.size(); ++k)
        describe(f.img[k], QStringLiteral("Tartaruga rivolta %1").arg(QString::fromUtf8(headings[k])),
                 QStringLiteral("AVANZA la porta di un passo in questa direzione"));
    for (std::size_t k = 0; k < f.muri.size(); ++k)
        describe(f.muri[k], QStringLiteral("Muro %1").arg(f.level().muri[k].index),
                 QStringLiteral("Non toccarlo con la manina"));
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
    QWidget *const order[] = {form.Command3, form.Command2, form.cmdGomma, form.cmdFine, form.cmdSchermo, form.cmdSuono,
                              form.optOrario, form.optAntiorario, form.cmdRuota, form.Command1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

}  // namespace shell
