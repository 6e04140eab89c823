/*
 * Creates a maze form with the parts that play it, and finds those parts again from the form
 * alone. MazeWindow is a bundle of plain pointers that deletes nothing, so dropping a copy leaves
 * the objects alive. build() makes the parts in dependency order, makeMazeWindow() keeps just the
 * form, and of() recovers the rest from the form's children.
 */
#include "window/mazewindow.h"

#include "window/accessibility.h"
#include "window/controlvoice.h"
#include "window/ending.h"
#include "window/guide.h"
#include "window/mazeform.h"
#include "window/narrator.h"
#include "window/sitelink.h"
#include "window/switches.h"
#include "window/tracing.h"
#include "window/turtle.h"
#include "window/voice.h"

namespace window {

MazeWindow MazeWindow::build(const levels::LevelDefinition &level, platform::Desktop &desktop,
                             platform::Sound &sound, QWidget *parent)
{
    MazeWindow w;
    w.form = new MazeForm(level, desktop, parent);
    w.tracing = new Tracing(*w.form);
    w.turtle = new Turtle(*w.form);
    MazeForm *form = w.form;
    // The lambda captures the form pointer, not w, which is a local returned by value. The form is
    // also the context object, so the connection ends with it.
    QObject::connect(w.turtle, &Turtle::stepped, form, [form] { describeHeading(*form); });
    w.voice = new Voice(*w.form, sound);
    w.controlVoice = new ControlVoice(*w.form, *w.voice);
    w.guide = new Guide(*w.form, *w.voice);
    w.narrator = new Narrator(*w.form, *w.voice, *w.guide);
    w.ending = new Ending(*w.form, *w.turtle, *w.controlVoice);
    // This waits until Ending exists, since the narrator connects to its signals as well as those
    // of Tracing and Turtle.
    w.narrator->follow(*w.tracing, *w.turtle, *w.ending);
    w.switches = new Switches(*w.form, sound, *w.tracing);
    w.siteLink = new SiteLink(*w.form);
    return w;
}

MazeWindow MazeWindow::of(MazeForm &form)
{
    MazeWindow w;
    w.form = &form;
    // These lookups go by type among direct children; a part moved under another object would come
    // back as nullptr.
    w.tracing = form.findChild<Tracing *>(QString(), Qt::FindDirectChildrenOnly);
    w.turtle = form.findChild<Turtle *>(QString(), Qt::FindDirectChildrenOnly);
    w.voice = form.findChild<Voice *>(QString(), Qt::FindDirectChildrenOnly);
    w.controlVoice = form.findChild<ControlVoice *>(QString(), Qt::FindDirectChildrenOnly);
    w.guide = form.findChild<Guide *>(QString(), Qt::FindDirectChildrenOnly);
    w.narrator = form.findChild<Narrator *>(QString(), Qt::FindDirectChildrenOnly);
    w.ending = form.findChild<Ending *>(QString(), Qt::FindDirectChildrenOnly);
    w.switches = form.findChild<Switches *>(QString(), Qt::FindDirectChildrenOnly);
    w.siteLink = form.findChild<SiteLink *>(QString(), Qt::FindDirectChildrenOnly);
    return w;
}

std::unique_ptr<MazeForm> makeMazeWindow(const levels::LevelDefinition &level, platform::Desktop &desktop,
                                         platform::Sound &sound)
{
    // With no parent passed, the unique_ptr is the form's sole owner.
    return std::unique_ptr<MazeForm>(MazeWindow::build(level, desktop, sound).form);
}

}  // namespace window
