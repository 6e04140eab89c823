/*
 * Lists a folder's maze files with a verdict on each, and swaps between that list and an editor in
 * a stack of two pages. refresh rebuilds the rows from the folder, asking verdictOf about each
 * file it shows, and keeps the same words in m_said for rows(). edit loads the editor and turns to
 * it; showList refreshes and turns back. The editor's saved signal runs refresh too, so the hidden
 * list follows a save. The editor must exist before refresh first runs, since refresh ends by
 * calling it.
 */
#include "window/corner/mazespage.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <variant>

#include "levels/teacherfile.h"
#include "rules/mazeedit.h"
#include "rules/teachermaze.h"
#include "window/corner/edgeboard.h"
#include "window/corner/mazeeditor.h"
#include "window/form/text.h"

namespace window {
namespace {

using levels::TextId;

// What the game makes of a file: its fewest turns, or why it refuses it; and whether the editor
// can open it to be mended (any drawing the reader takes).
struct Verdict {
    QString words;
    // Separate from the words: a drawing the rules refuse can still be opened, while a file that
    // cannot be read leaves this false.
    bool opens = false;
};

// Reads the file once and puts the same text to two questions: whether gridOfText yields a grid
// (opens) and whether teacherMazeFromText makes a maze (the words). An unreadable file returns
// before either.
Verdict verdictOf(const QFileInfo &file)
{
    // Held in a variable because constData points into it and must last through the read.
    const QByteArray path = QFile::encodeName(file.filePath());
    auto read = levels::readTeacherFile(path.constData());
    if (auto *problem = std::get_if<levels::FileProblem>(&read))
        return {text(TextId::MazesRefused).arg(QString::fromStdString(levels::reason(*problem, levels::language())))};
    const std::string &content = std::get<std::string>(read);
    const bool opens = std::holds_alternative<levels::EdgeGrid>(rules::gridOfText(content));
    // completeBaseName drops only the last suffix: "a.b.txt" gives the name "a.b".
    auto made = rules::teacherMazeFromText(content, levels::Animal::Dog, file.completeBaseName().toStdString());
    if (auto *problem = std::get_if<levels::FileProblem>(&made))
        return {text(TextId::MazesRefused).arg(QString::fromStdString(levels::reason(*problem, levels::language()))), opens};
    return {countedText(TextId::PrintTarget, std::get<rules::GridMaze>(made).fewestRotations), opens};
}

}  // namespace

MazesPage::MazesPage(QString folder, QWidget *parent) : QWidget(parent), m_folder(std::move(folder))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    outer->addWidget(m_pages);

    auto *list = new QWidget(m_pages);
    list->setObjectName(QStringLiteral("mazesList"));
    auto *column = new QVBoxLayout(list);
    auto *heading = new QLabel(text(TextId::MazesFolder).arg(QDir::toNativeSeparators(m_folder)), list);
    heading->setObjectName(QStringLiteral("mazesFolder"));
    heading->setWordWrap(true);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    auto *draw = new QPushButton(text(TextId::MazesNew), list);
    draw->setObjectName(QStringLiteral("mazesNew"));
    column->addWidget(draw, 0, Qt::AlignLeft);
    connect(draw, &QPushButton::clicked, this, [this] { edit(); });
    auto *scroll = new QScrollArea(list);
    scroll->setWidgetResizable(true);
    m_rows = new QWidget(scroll);
    m_rowsLayout = new QVBoxLayout(m_rows);
    scroll->setWidget(m_rows);
    column->addWidget(scroll, 1);
    // First page added, so index 0, the number showList turns to.
    m_pages->addWidget(list);

    m_editor = new MazeEditor(m_folder, m_pages);
    m_pages->addWidget(m_editor);
    connect(m_editor, &MazeEditor::back, this, &MazesPage::showList);
    connect(m_editor, &MazeEditor::saved, this, &MazesPage::refresh);
    refresh();
}

QStringList MazesPage::rows() const { return m_said; }

void MazesPage::refresh()
{
    // Rows are deleted at once, not later, so refresh must not run from a row's own button click.
    // The final stretch has no widget; deleting the null pointer does nothing.
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_said.clear();
    QFileInfoList files;
    // An empty path would make QDir list the working directory.
    if (!m_folder.isEmpty())
        files = QDir(m_folder).entryInfoList({QStringLiteral("*.txt")},
                                             QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (files.isEmpty()) {
        auto *none = new QLabel(text(TextId::MazesNone), m_rows);
        none->setObjectName(QStringLiteral("mazesNone"));
        m_rowsLayout->addWidget(none);
    }
    // With 250 files and listed at 200, rows 0 to 199 are built and the last line counts the other
    // 50.
    const qsizetype shown = std::min<qsizetype>(files.size(), listed);
    for (qsizetype i = 0; i < shown; ++i) {
        const QFileInfo &file = files.at(i);
        const Verdict verdict = verdictOf(file);
        auto *row = new QWidget(m_rows);
        row->setObjectName(QStringLiteral("mazesRow%1").arg(i));
        auto *grid = new QGridLayout(row);
        grid->setContentsMargins(0, 2, 0, 2);
        auto *name = new QLabel(file.fileName(), row);
        name->setTextFormat(Qt::PlainText);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        // The layout puts the name at the row's leading edge: a label aligns a Latin file name to
        // its own left, which in Arabic is the middle of the row.
        grid->addWidget(name, 0, 0, Qt::AlignLeft);
        auto *said = new QLabel(verdict.words, row);
        said->setTextFormat(Qt::PlainText);
        said->setWordWrap(true);
        grid->addWidget(said, 1, 0, 1, 2);
        auto *change = new QPushButton(text(TextId::MazesEdit), row);
        change->setAccessibleName(text(TextId::MazesEdit) + QStringLiteral(": ") + file.fileName());
        change->setEnabled(verdict.opens);
        grid->addWidget(change, 0, 1, Qt::AlignRight);
        // The path is captured by value: file refers into a list that ends with this call.
        connect(change, &QPushButton::clicked, this, [this, path = file.filePath()] { edit(path); });
        m_rowsLayout->addWidget(row);
        m_said << file.fileName() + u'\n' + verdict.words;
    }
    if (files.size() > shown) {
        auto *more = new QLabel(countedText(TextId::MazesMore, static_cast<int>(files.size() - shown)), m_rows);
        more->setObjectName(QStringLiteral("mazesMore"));
        m_rowsLayout->addWidget(more);
        m_said << more->text();
    }
    m_rowsLayout->addStretch(1);
    m_editor->listFiles();
}

void MazesPage::edit(const QString &path)
{
    // openFile's answer is not needed: the editor is shown either way, and on failure it gives the
    // reason itself.
    if (path.isEmpty())
        m_editor->open({});
    else
        m_editor->openFile(path);
    // Turned to before the focus is given, as a widget on a hidden page cannot hold the focus yet.
    m_pages->setCurrentWidget(m_editor);
    m_editor->board()->setFocus();
    emit editing(true);
}

void MazesPage::showList()
{
    refresh();
    m_pages->setCurrentIndex(0);
    emit editing(false);
}

}  // namespace window
