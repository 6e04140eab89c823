// The table of the window's controls.

#include "window/form/controltable.h"

#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "window/form/controls.h"
#include "window/form/languageswitch.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"

namespace window {
namespace {

using levels::TextId;
using enum ControlKind;
using enum ControlPlace;

// Builds a strip button of class B and gives it a white face. The table stores instances of this
// template as a row's make pointer; buildSwitches calls it with the form as parent, then names and
// places the result. The parent owns the button, so nobody deletes it through the returned
// pointer.
template <typename B>
QWidget *whiteButton(QWidget *parent)
{
    auto *b = new B(parent);
    // A copy is changed and set back, which leaves the palette's other roles as they were.
    QPalette p = b->palette();
    p.setColor(QPalette::Button, Qt::white);
    b->setPalette(p);
    return b;
}

// The plain counterpart of whiteButton, with the same signature so that either fits
// ControlFacts::make. Rows outside the strip leave that pointer null; buildSwitches calls it
// without a test, so each row placed in Strip needs one.
template <typename B>
QWidget *make(QWidget *parent)
{
    return new B(parent);
}

// Lowest Tab rank first; ranks leave room between them for a control to come.
constexpr ControlFacts controls[] = {
    {"lblTitolo", Text, Window, -1, {}, {}, TextId::TitleDescription, {}, {}, 10},
    {"Command3", Button, ButtonColumn, -1, {}, {}, {}, TextId::SaysLevel, {}, 20, LevelButton::Command3},
    {"Command2", Button, ButtonColumn, -1, {}, {}, {}, TextId::SaysLevel, {}, 30, LevelButton::Command2},
    {"cmdGomma", Button, ButtonColumn, -1, TextId::Reset, {}, TextId::ResetDescription, TextId::SaysReset,
     TextId::NameReset, 40},
    {"cmdFine", Button, ButtonColumn, -1, TextId::Quit, {}, TextId::QuitDescription, TextId::SaysQuit,
     TextId::NameQuit, 50},
    {"cmdNextMaze", StripButton, Strip, 0, {}, TextId::NextMaze, TextId::NextMazeDescription, TextId::NextMaze, {}, 60,
     LevelButton::None, &whiteButton<NextMazeButton>},
    {"cmdLanguage", StripButton, Strip, 1, TextId::LanguageSwitchName, TextId::LanguageSwitchName,
     TextId::LanguageSwitchDescription, TextId::LanguageName, {}, 70, LevelButton::None, &make<LanguageSwitch>},
    {"cmdFullScreen", StripButton, Strip, 2, {}, TextId::FullScreenName, TextId::FullScreenDescription,
     TextId::SaysFullScreen, TextId::NameFullScreen, 80, LevelButton::None, &whiteButton<FullScreenButton>},
    // Its name tells whether the sound is on: the switch sets it.
    {"cmdSound", StripButton, Strip, 3, TextId::SoundTooltip, {}, TextId::SoundDescription, TextId::SaysSound,
     TextId::NameSound, 90, LevelButton::None, &make<SoundSwitch>},
    {"Frame1", Panel, Window, -1, TextId::RotationPanel, {}, TextId::PanelDescription},
    // The captions " - (orario)" and "+ (antiorario)" read badly aloud.
    {"optOrario", Option, RotationPanel, -1, TextId::Clockwise, TextId::ClockwiseName, TextId::ClockwiseDescription,
     TextId::SaysClockwise, TextId::NameClockwise, 100},
    {"optAntiorario", Option, RotationPanel, -1, TextId::CounterClockwise, TextId::CounterClockwiseName,
     TextId::CounterClockwiseDescription, TextId::SaysCounterClockwise, TextId::NameCounterClockwise, 110},
    {"imgOrario", Picture, RotationPanel, -1, {}, TextId::ClockwiseArrowName, TextId::ClockwiseArrowDescription},
    {"imgAnti", Picture, RotationPanel, -1, {}, TextId::CounterClockwiseArrowName,
     TextId::CounterClockwiseArrowDescription},
    {"Label25", Text, RotationPanel, -1, TextId::PanelHint},
    {"cmdRuota", Button, RotationPanel, -1, TextId::Turn, {}, TextId::TurnDescription, TextId::SaysTurn,
     TextId::NameTurn, 120},
    {"Command1", Button, Window, -1, TextId::Forward, {}, TextId::ForwardDescription, TextId::SaysForward,
     TextId::NameForward, 130},
    {"lblNumero", Text, Window, -1, TextId::CounterCaption, {}, TextId::CounterDescription},
    {"lblConta", Text, Window, -1, {}, {}, TextId::CounterDescription, {}, {}, 140},
    {"lblSito", Text, Window, -1, {}, {}, TextId::SiteDescription, TextId::SaysSite, {}, 150},
    {"Label26", Text, Window, -1, TextId::SiteCaption},
    {"lblPazienza", Text, Window, -1, TextId::PatienceMeter},
    {"imgNo", Picture, Window, -1, {}, TextId::SadFaceName, TextId::SadFaceDescription},
    {"Shape2", Meter, Window, -1, {}, TextId::MeterName, TextId::MeterDescription},
    {"Line1", MeterFrame, Window, -1, {}, TextId::MeterFrameName},
    {"Line2", MeterFrame, Window, -1, {}, TextId::MeterFrameName},
    {"Line3", MeterFrame, Window, -1, {}, TextId::MeterFrameName},
};

}  // namespace

// The span views the constant table without copying it. The table lives as long as the program, so
// pointers to its rows stay valid.
std::span<const ControlFacts> windowControls()
{
    return controls;
}

// Finds a row by comparing the names' characters, case included; the first match wins, so names
// must be unique in a table. captionOf dereferences both the result and its caption at once, so it
// may be given only names whose row has a caption: lblConta has none, and layOut writes its "0"
// directly.
const ControlFacts *factsOf(const MazeForm &form, const char *objectName)
{
    // Searches the form's own table. The row is taken by reference because its address is
    // returned.
    for (const ControlFacts &row : form.controls())
        if (std::strcmp(row.objectName, objectName) == 0)
            return &row;
    return nullptr;
}

// Gathers the rows that Tab visits and sorts them by rank; rank 0 is left out. From
// windowControls() the result starts with lblTitolo (10), Command3 (20) and Command2 (30), skips
// Frame1, and ends with lblSito (150). The pointers lead into the caller's rows, which must
// outlive the result; an empty span gives an empty list.
std::vector<const ControlFacts *> tabOrder(std::span<const ControlFacts> controls)
{
    std::vector<const ControlFacts *> order;
    for (const ControlFacts &row : controls)
        if (row.tabRank > 0)
            order.push_back(&row);
    // Rows of equal rank keep their table order. The table above already lists its ranks in rising
    // order, so the sort matters once a row is added out of order or another table is passed.
    std::stable_sort(order.begin(), order.end(),
                     [](const ControlFacts *a, const ControlFacts *b) { return a->tabRank < b->tabRank; });
    return order;
}

}  // namespace window
