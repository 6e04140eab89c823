#include "app/game.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "levels/leveldefinition.h"
#include "platform/desktop.h"
#include "platform/drawingboard.h"
#include "platform/preferences.h"
#include "platform/screenscale.h"
#include "platform/sound.h"
#include "app/application.h"
#include "app/fullscreen.h"
#include "window/class/classmode.h"
#include "window/class/classpage.h"
#include "window/corner/corner.h"
#include "window/corner/cornergesture.h"
#include "window/corner/mazeeditor.h"
#include "window/corner/mazespage.h"
#include "window/corner/printpage.h"
#include "window/corner/voicepage.h"
#include "window/end/ending.h"
#include "window/mazewindow.h"
#include "window/narrator.h"
#include "window/plan/planmode.h"
#include "window/form/screenfit.h"
#include "window/form/text.h"
#include "window/play/switches.h"

namespace app {
namespace {

// Full screen's device pixels over the window's on this screen.
qreal fullScreenRatio(const QScreen *screen)
{
    // Without the factor at run time the screen was given its scale at the start.
    return platform::screenScaleAvailable() ? fullScreenZoom(platform::screenPixels(screen))
                                            : screen->devicePixelRatio();
}

}  // namespace

Game::Game(platform::Desktop &desktop, platform::Sound &sound, QObject *parent)
    : QObject(parent), m_desktop(desktop), m_sound(sound)
{
}

Game::~Game()
{
    delete m_corner.data();
    delete m_current.data();
    delete m_host.data();
    if (m_scaled)
        platform::restoreScreen(m_scaled);
}

void Game::open(int numeroLivello)
{
    const MazeRef maze{numeroLivello, {}};
    show(maze, m_line.make(maze).level);
}

bool Game::openFile(const QString &path)
{
    const MazeRef maze{0, path};
    MadeMaze made = m_line.make(maze);
    if (!made.level) {
        std::fprintf(stderr, "%s\n", made.problem(m_terminal).toLocal8Bit().constData());
        m_desktop.message(m_current, made.problem(levels::language()));
        return false;
    }
    show(maze, std::move(made.level));
    return true;
}

void Game::openNext()
{
    MazeRef maze = m_line.after(m_ref);
    int proven = 0;
    for (;;) {
        // Past the bound, the files not read yet wait for a later round of the line.
        if (!maze.file.isEmpty() && proven == filesReadPerPress)
            maze = MazeLine::afterTheFiles();
        MadeMaze made = m_line.make(maze);
        if (made.level) {
            show(maze, std::move(made.level));
            return;
        }
        if (!made.refusedBefore) {
            std::fprintf(stderr, "%s\n", made.problem(m_terminal).toLocal8Bit().constData());
            ++proven;
        }
        maze = m_line.after(maze);
    }
}

void Game::show(const MazeRef &maze, std::shared_ptr<const levels::LevelDefinition> level)
{
    // A maze opened from the corner (a turn begun, passed or skipped, the session ended) is the
    // board's again: the corner closes over the maze it was holding, which goes next.
    if (m_corner)
        m_corner->leave();
    if (MazeForm *old = m_current) {
        old->hide();
        // Its largest pixels go now, before the next window is made beside them.
        old->Picture1->releasePixels();
        // Its click handler is still running: the window goes once that handler returns.
        old->deleteLater();
        m_current = nullptr;
    }
    // Full screen about to open: its finer pictures are made while the window is built.
    if (m_fullScreen && !m_host && QGuiApplication::primaryScreen())
        window::prepareScreen(*level, fullScreenRatio(QGuiApplication::primaryScreen()));
    const window::MazeWindow built = window::MazeWindow::build(*level, m_desktop, m_sound);
    MazeForm *form = built.form;
    m_ref = maze;
    m_level = level;
    // The maze's data lives as long as its window: the connection holds it until the form is gone.
    connect(form, &QObject::destroyed, [level] {});
    // The close box unloads the window; with no other window the program ends.
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &MazeForm::levelRequested, this, &Game::open);
    connect(form, &MazeForm::nextMazeRequested, this, &Game::openNext);
    // Queued: the platform tries a key's shortcut as soon as it reads the key, before it delivers
    // the clicks read with it. The mode changes after them, as the child did them, and a click
    // never goes to a window that full screen has just taken in or given back.
    connect(built.switches, &window::Switches::fullScreenRequested, this, &Game::chosen, Qt::QueuedConnection);
    connect(built.switches, &window::Switches::soundSwitched, this, [](bool on) { platform::setSoundPreferred(on); });
    // The plan mode's keys are others: told once in it too.
    if (m_plan ? m_planKeysTold : m_keysTold)
        built.narrator->keysAlreadyTold();
    connect(built.narrator, &window::Narrator::keysTold, this, [this] { (m_plan ? m_planKeysTold : m_keysTold) = true; });
    connect(built.switches, &window::Switches::languagePointed, this, [this](levels::Language language) {
        speakIn(m_sound, language);
        m_sound.speak({QString::fromUtf8(levels::clip(levels::TextId::LanguageName))});
    });
    connect(built.switches, &window::Switches::languageListClosed, this, [this] { speakIn(m_sound, levels::language()); });
    connect(built.switches, &window::Switches::languageRequested, this, &Game::languageChosen);
    connect(new window::CornerGesture(*form), &window::CornerGesture::asked, this, &Game::openCorner);
    if (m_plan)
        built.plan->enter();
    connect(built.plan, &window::PlanMode::modeRequested, this, &Game::setPlanMode);
    m_current = form;
    if (m_fullScreen && m_host) {
        m_host->hold(form);
        window::fitScreen(*form, m_zoom);
        form->show();
    } else if (m_fullScreen) {
        enterFullScreen(form);
    } else {
        form->show();
    }
    emit mazeShown(form);
}

void Game::openCorner()
{
    if (!m_current || m_corner)
        return;
    window::Corner *corner = window::Corner::open(*m_current);
    if (!corner)
        return;
    m_corner = corner;
    // The corner's pages, in the order listed.
    corner->addPage(levels::TextId::CornerVoicePage, new window::VoicePage(*corner, voiceFolder(levels::language())));
    auto *mazes = new window::MazesPage(teachersFolder());
    corner->addPage(window::text(levels::TextId::MazesPageName), mazes);
    connect(mazes, &window::MazesPage::editing, corner, [corner](bool on) { corner->setWayBackShown(!on); });
    // A maze saved joins the line of mazes at once.
    connect(mazes->editor(), &window::MazeEditor::saved, this,
            [this] { setTeacherFiles(MazeLine::teacherFilesIn(teachersFolder())); });
    // The child's last program, from memory: the end's, or the plan mode's cards.
    const window::MazeWindow parts = window::MazeWindow::of(*m_current);
    std::vector<rules::Move> last = parts.ending ? parts.ending->program() : std::vector<rules::Move>{};
    if (last.empty() && parts.plan)
        last = rules::movesOf(parts.plan->program());
    corner->addPage(window::text(levels::TextId::PrintPageName), new window::PrintPage(m_current->level(), std::move(last)));
    if (m_class) {
        m_classPage = new window::ClassPage(*m_class);
        corner->addPage(window::text(levels::TextId::ClassPageName), m_classPage);
    }
}

void Game::setClassMode(window::ClassMode *mode)
{
    m_class = mode;
}

window::ClassPage *Game::classPage() const
{
    return m_classPage;
}

void Game::openClassPage()
{
    openCorner();
    if (m_corner && m_classPage)
        m_corner->showPage(m_classPage);
}

void Game::chosen(bool on)
{
    platform::setFullScreenPreferred(on);
    if (m_restart && m_current && on != m_fullScreen) {
        m_restart(on);
        return;
    }
    setFullScreen(on);
}

void Game::languageChosen(levels::Language language)
{
    setLanguage(language);
    platform::setLanguagePreferred(QString::fromLatin1(levels::info(language).code));
}

void Game::setLanguage(levels::Language language)
{
    if (language == levels::language())
        return;
    showIn(language);
    speakIn(m_sound, language);
    // The maze shown, built anew in the language from the walls the child is playing: a teacher's
    // file changed or broken since it was opened changes nothing until the maze is opened again.
    if (m_current)
        show(m_ref, m_level);
    emit languageSwitched();
}

void Game::setPlanMode(bool on)
{
    if (on == m_plan)
        return;
    m_plan = on;
    if (!m_current)
        return;
    // The hand's trail of this maze, if the child traced it, stays as the plan mode's guide.
    std::vector<platform::DrawingBoard::Dot> trail;
    if (on && m_current->phase() != window::Phase::Tracing)
        trail = m_current->Picture1->dots();
    show(m_ref, m_level);
    if (on)
        window::MazeWindow::of(*m_current).plan->setTrail(std::move(trail));
}

void Game::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    if (!m_current)
        return;
    if (on)
        enterFullScreen(m_current);
    else
        leaveFullScreen(m_current);
}

void Game::enterFullScreen(MazeForm *form)
{
    QScreen *screen = form->screen();
    if (form->isVisible()) {
        m_windowPos = form->pos();
        m_windowPlaced = true;
    }
    form->hide();
    // The screen is scaled before the full-screen window exists, so that it is made at its ratio:
    // the screen's own device pixels over the window's, whatever scale the desktop had set.
    m_zoom = fullScreenRatio(screen);
    platform::scaleScreen(screen, m_zoom);
    m_scaled = screen;
    m_host = new FullScreenHost;
    m_host->setAttribute(Qt::WA_DeleteOnClose);
    // On the screen the window was on: full screen follows where the window lies.
    m_host->setScreen(screen);
    m_host->setGeometry(screen->geometry());
    m_host->hold(form);
    form->show();
    m_host->showFullScreen();
    window::fitScreen(*form, m_zoom);
}

void Game::leaveFullScreen(MazeForm *form)
{
    QScreen *screen = m_scaled ? m_scaled.data() : form->screen();
    if (m_host) {
        m_host->release();
        m_host->hide();
        m_host->deleteLater();
        m_host = nullptr;
    }
    // The window comes back at the desktop's own scale.
    platform::restoreScreen(screen);
    m_scaled = nullptr;
    m_zoom = 1;
    form->setFixedSize(form->size());
    window::fitScreen(*form, 1);
    if (m_windowPlaced)
        form->move(m_windowPos);
    form->show();
}

bool startsFullScreen(bool asked)
{
    // A window larger than its screen would be cut off: full screen shows all of it.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return asked || platform::fullScreenPreferred() || (screen && !windowFits(*screen));
}

void start(Game &game, int numeroLivello, bool fullScreenAsked, const QString &file, bool plan, bool corner)
{
    game.setPlanMode(plan);
    game.setFullScreen(startsFullScreen(fullScreenAsked));
    if (file.isEmpty() || !game.openFile(file))
        game.open(numeroLivello);
    if (corner)
        game.openCorner();
}

}  // namespace app
