/*
 * Puts one maze's window together and hands it back as a MazeWindow, a set of pointers to the form
 * and the parts that play it. build makes the form first, then the parts, each after those its
 * constructor takes; of finds the parts again among the form's direct children, so a caller
 * holding only the form can still reach them.
 */
#include "window/mazewindow.h"

#include "window/access/accessibility.h"
#include "window/access/herald.h"
#include "window/voice/controlvoice.h"
#include "window/end/ending.h"
#include "window/voice/guide.h"
#include "window/form/formlayout.h"
#include "window/form/mazeform.h"
#include "window/narrator.h"
#include "window/plan/planmode.h"
#include "window/play/sitelink.h"
#include "window/play/switches.h"
#include "window/play/tracing.h"
#include "window/play/turtle.h"
#include "window/voice/voice.h"

namespace window {

MazeWindow MazeWindow::build(const levels::LevelDefinition &level, platform::Desktop &desktop,
                             platform::Sound &sound, QWidget *parent, std::span<const ControlFacts> controls)
{
    MazeWindow w;
    // The interfaces first, so that what the controls announce as they are made comes from them.
    installAccessibleInterfaces();
    w.form = new MazeForm(level, desktop, parent, controls);
    layOut(*w.form);
    // Needs the controls from layOut, because it connects their signals. It also creates the drag
    // that drag() dereferences, and emits the first phaseChanged before the parts below exist, so
    // none of them hears that one.
    w.form->start();
    makeAccessible(*w.form);
    w.tracing = new Tracing(*w.form);
    w.turtle = new Turtle(*w.form);
    MazeForm *form = w.form;
    // The form is the context object, so the connection ends with it. The lambda captures the
    // form's pointer and not w, a local that is returned by value.
    QObject::connect(w.turtle, &Turtle::stepped, form, [form] { describeHeading(*form); });
    w.voice = new Voice(*w.form, sound);
    w.controlVoice = new ControlVoice(*w.form, *w.voice);
    w.guide = new Guide(*w.form, *w.voice);
    w.narrator = new Narrator(*w.form, *w.voice, *w.guide);
    w.ending = new Ending(*w.form, *w.turtle, *w.controlVoice);
    // The ending is made after the narrator, so the narrator gets it here and not through its
    // constructor.
    w.narrator->follow(*w.tracing, *w.turtle, *w.ending);
    w.switches = new Switches(*w.form, sound, *w.tracing);
    w.siteLink = new SiteLink(*w.form);
    w.plan = new PlanMode(*w.form, *w.voice, *w.guide, *w.ending, *w.controlVoice);
    QObject::connect(w.plan, &PlanMode::entered, w.narrator, &Narrator::planEntered);
    w.herald = new Herald(*w.form, *w.voice, *w.tracing, *w.turtle, *w.ending);
    QObject::connect(w.switches, &Switches::placeAsked, w.herald, &Herald::tellPlace);
    return w;
}

MazeWindow MazeWindow::of(MazeForm &form)
{
    MazeWindow w;
    w.form = &form;
    // A part that isn't among the direct children comes back as null.
    w.tracing = form.findChild<Tracing *>(QString(), Qt::FindDirectChildrenOnly);
    w.turtle = form.findChild<Turtle *>(QString(), Qt::FindDirectChildrenOnly);
    w.voice = form.findChild<Voice *>(QString(), Qt::FindDirectChildrenOnly);
    w.controlVoice = form.findChild<ControlVoice *>(QString(), Qt::FindDirectChildrenOnly);
    w.guide = form.findChild<Guide *>(QString(), Qt::FindDirectChildrenOnly);
    w.narrator = form.findChild<Narrator *>(QString(), Qt::FindDirectChildrenOnly);
    w.ending = form.findChild<Ending *>(QString(), Qt::FindDirectChildrenOnly);
    w.switches = form.findChild<Switches *>(QString(), Qt::FindDirectChildrenOnly);
    w.siteLink = form.findChild<SiteLink *>(QString(), Qt::FindDirectChildrenOnly);
    w.plan = form.findChild<PlanMode *>(QString(), Qt::FindDirectChildrenOnly);
    w.herald = form.findChild<Herald *>(QString(), Qt::FindDirectChildrenOnly);
    return w;
}

std::unique_ptr<MazeForm> makeMazeWindow(const levels::LevelDefinition &level, platform::Desktop &desktop,
                                         platform::Sound &sound)
{
    // Only the form's pointer is kept from the set; the parts remain reachable through of.
    return std::unique_ptr<MazeForm>(MazeWindow::build(level, desktop, sound).form);
}

}  // namespace window
