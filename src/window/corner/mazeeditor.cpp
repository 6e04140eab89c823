/*
 * Builds a page where a maze is started from an empty grid, a fixed level, a number or a text
 * file, changed on the board and saved as text. Each start goes through begin(), which keeps the
 * old grid for undo, fills the board and resets the labels. Every change, whether by edit, start
 * or undo, ends in proveAndShow(), which has the grid proved, words the result and enables saving
 * only if a way out was found. save() writes the drawing into the teachers' folder and refreshes
 * the file list. m_before is the undo stack, shared by edits and starts.
 */
#include "window/corner/mazeeditor.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstring>
#include <variant>

#include "levels/leveldefinition.h"
#include "levels/teacherfile.h"
#include "platform/announcer.h"
#include "platform/outputfile.h"
#include "rules/mazeedit.h"
#include "window/corner/edgeboard.h"
#include "window/form/text.h"

namespace window {
namespace {

using levels::TextId;

QPushButton *button(TextId id, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text(id), parent);
    b->setObjectName(name);
    return b;
}

QString writeFaultText(const platform::WriteFailure &failure)
{
    // Faults with words of the game's own use them; the rest fall back on the system's text for
    // the error number.
    if (const auto words = platform::faultText(failure.fault))
        return text(*words);
    return QString::fromLocal8Bit(std::strerror(failure.error));
}

// A label of `lines` lines at the most: the controls below stay where they are as it changes.
QLabel *wrapped(const QString &name, QWidget *parent, int lines)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is fixed from the font, so a longer message cannot push the controls below it.
    l->setFixedHeight(l->fontMetrics().lineSpacing() * lines + 2);
    return l;
}

// A file name the game lists: no folder in it, not hidden, ending in .txt.
QString fileNameOf(QString written)
{
    // The slashes go first, then the leading dots: "../a/b" becomes "..-a-b", then "-a-b", and is
    // saved as "-a-b.txt".
    written = written.trimmed();
    written.replace(u'/', u'-');
    while (written.startsWith(u'.'))
        written.remove(0, 1);
    // Nothing but spaces and dots was written; save() refuses the empty name.
    if (written.isEmpty())
        return {};
    // The case of the ending is ignored, so "Uno.TXT" stays as it is, while ".txt" alone has lost
    // its dot and becomes "txt.txt".
    if (!written.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        written += QLatin1String(".txt");
    return written;
}

}  // namespace

MazeEditor::MazeEditor(QString folder, QWidget *parent) : QWidget(parent), m_folder(std::move(folder))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    m_board = new EdgeBoard(this);
    m_board->setObjectName(QStringLiteral("editorBoard"));
    row->addWidget(m_board, 0, Qt::AlignTop);
    auto *side = new QVBoxLayout;
    row->addLayout(side, 1);

    side->addWidget(new QLabel(text(TextId::EditorStartFrom), this));
    auto *starts = new QGridLayout;
    side->addLayout(starts);
    QPushButton *empty = button(TextId::EditorEmpty, QStringLiteral("editorEmpty"), this);
    starts->addWidget(empty, 0, 0);
    connect(empty, &QPushButton::clicked, this, [this] { open({}); });
    const auto fixed = levels::allLevels();
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        auto *b = new QPushButton(text(TextId::PrintTitle).arg(place), this);
        b->setObjectName(QStringLiteral("editorLevel%1").arg(place));
        // The empty maze holds row 0, column 0, so place 1 goes to row 0, column 1, place 2 to row
        // 1, column 0, and place 3 beside it.
        starts->addWidget(b, (place) / 2, place % 2);
        const levels::LevelDefinition *level = fixed[i];
        // The level is held by pointer, so it must outlive the button. Walls the copy had to leave
        // out are counted in `dropped` and shown in the note.
        connect(b, &QPushButton::clicked, this, [this, level, place] {
            const rules::GridCopy copy = rules::gridCopyOf(*level);
            begin(copy.grid, text(TextId::PrintTitle).arg(place), copy.dropped);
        });
    }
    auto *byNumber = new QHBoxLayout;
    side->addLayout(byNumber);
    m_number = new QSpinBox(this);
    m_number->setObjectName(QStringLiteral("editorNumber"));
    // The range comes before the value: a spin box starts with 99 as its highest and would cut
    // 4711 down to that.
    m_number->setRange(levels::firstGeneratedMaze, levels::lastGeneratedMaze);
    m_number->setValue(4711);
    m_number->setAccessibleName(text(TextId::EditorNumber));
    auto *numberLabel = new QLabel(text(TextId::EditorNumber), this);
    numberLabel->setBuddy(m_number);
    byNumber->addWidget(numberLabel);
    byNumber->addWidget(m_number, 1);
    QPushButton *openNumber = button(TextId::EditorOpen, QStringLiteral("editorOpenNumber"), this);
    // Two buttons carry the same caption; the added words tell them apart for a screen reader.
    openNumber->setAccessibleName(text(TextId::EditorOpen) + QStringLiteral(": ") + text(TextId::EditorNumber));
    byNumber->addWidget(openNumber);
    connect(openNumber, &QPushButton::clicked, this, [this] {
        const int n = m_number->value();
        begin(rules::gridOfNumber(n), text(TextId::PrintTitle).arg(n), 0);
    });
    auto *byFile = new QHBoxLayout;
    side->addLayout(byFile);
    m_files = new QComboBox(this);
    m_files->setObjectName(QStringLiteral("editorFiles"));
    m_files->setAccessibleName(text(TextId::EditorFile));
    byFile->addWidget(m_files, 1);
    QPushButton *openFileButton = button(TextId::EditorOpen, QStringLiteral("editorOpenFile"), this);
    openFileButton->setAccessibleName(text(TextId::EditorOpen) + QStringLiteral(": ") + text(TextId::EditorFile));
    byFile->addWidget(openFileButton);
    connect(openFileButton, &QPushButton::clicked, this, [this] {
        // An empty list has the index -1, and then there is nothing to open.
        if (m_files->currentIndex() >= 0)
            openFile(m_files->currentData().toString());
    });

    m_status = wrapped(QStringLiteral("editorStatus"), this, 2);
    QFont bold = m_status->font();
    bold.setBold(true);
    m_status->setFont(bold);
    side->addWidget(m_status);
    m_walls = wrapped(QStringLiteral("editorWalls"), this, 1);
    side->addWidget(m_walls);
    m_note = wrapped(QStringLiteral("editorNote"), this, 3);
    side->addWidget(m_note);

    auto *naming = new QHBoxLayout;
    side->addLayout(naming);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("editorName"));
    m_name->setAccessibleName(text(TextId::EditorName));
    m_name->setPlaceholderText(text(TextId::EditorName));
    naming->addWidget(m_name, 1);
    m_save = button(TextId::EditorSave, QStringLiteral("editorSave"), this);
    naming->addWidget(m_save);
    connect(m_save, &QPushButton::clicked, this, &MazeEditor::save);
    m_saved = wrapped(QStringLiteral("editorSaved"), this, 3);
    side->addWidget(m_saved);
    auto *last = new QHBoxLayout;
    side->addLayout(last);
    m_undo = button(TextId::EditorUndo, QStringLiteral("editorUndo"), this);
    last->addWidget(m_undo);
    connect(m_undo, &QPushButton::clicked, this, &MazeEditor::undo);
    QPushButton *backButton = button(TextId::EditorBack, QStringLiteral("editorBack"), this);
    last->addWidget(backButton);
    connect(backButton, &QPushButton::clicked, this, &MazeEditor::back);
    side->addStretch(1);
    QLabel *keys = wrapped(QStringLiteral("editorKeys"), this, 5);
    keys->setText(text(TextId::EditorKeys));
    side->addWidget(keys);

    auto *undoKey = new QShortcut(QKeySequence::Undo, this);
    // The shortcut works only while the focus is on the editor or a control inside it.
    undoKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QShortcut::activated, this, &MazeEditor::undo);
    // The board sends this before its first change, so the grid kept here is the maze as it was
    // before the whole press or drag.
    connect(m_board, &EdgeBoard::editStarted, this, [this](const levels::EdgeGrid &before) {
        m_before.push_back(before);
        m_undo->setEnabled(true);
    });
    connect(m_board, &EdgeBoard::gridChanged, this, &MazeEditor::proveAndShow);

    listFiles();
    m_undo->setEnabled(false);
    // Comes last, as it needs the board, the labels and the save button. The status is still
    // empty, so this first result is announced as well.
    proveAndShow();
}

const levels::EdgeGrid &MazeEditor::grid() const { return m_board->grid(); }

QString MazeEditor::status() const { return m_status->text(); }

void MazeEditor::listFiles()
{
    m_files->clear();
    const QDir dir(m_folder);
    // An empty path would make QDir list the folder the program runs in, so the box stays empty
    // instead.
    if (m_folder.isEmpty())
        return;
    // The box shows the bare name and keeps the path as data, which is what openFile() is given.
    for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        m_files->addItem(file.fileName(), file.filePath());
}

void MazeEditor::open(const levels::EdgeGrid &grid, const QString &name) { begin(grid, name, 0); }

bool MazeEditor::openFile(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    auto read = levels::readTeacherFile(encoded.constData());
    // A file that cannot be read and a text that is no maze end as the same kind of problem, so
    // one branch below answers both.
    std::variant<levels::EdgeGrid, levels::FileProblem> opened = [&]() -> std::variant<levels::EdgeGrid, levels::FileProblem> {
        if (auto *problem = std::get_if<levels::FileProblem>(&read))
            return *problem;
        return rules::gridOfText(std::get<std::string>(read));
    }();
    const QString name = QFileInfo(path).fileName();
    if (auto *problem = std::get_if<levels::FileProblem>(&opened)) {
        // A Latin file name first would make the paragraph left to right, and an Arabic reason
        // after it then reads from the wrong end: a right-to-left mark opens the line.
        const QString start = layoutDirection() == Qt::RightToLeft ? QStringLiteral("\u200F") : QString();
        m_saved->setText(start + name + QStringLiteral(": ") +
                         QString::fromStdString(levels::reason(*problem, levels::language())));
        // The board, the undo steps and the name field are left as they were.
        emit answered(m_saved->text());
        return false;
    }
    begin(std::get<levels::EdgeGrid>(opened), name, 0);
    return true;
}

void MazeEditor::begin(const levels::EdgeGrid &grid, const QString &name, int dropped)
{
    // Opening the maze already on the board adds no step, or undo would seem to do nothing.
    // setGrid() sends no editStarted, so the step is kept here.
    if (grid != m_board->grid()) {
        m_before.push_back(m_board->grid());
        m_undo->setEnabled(true);
    }
    m_board->setGrid(grid);
    // A fixed or numbered maze begins a new file: the teacher names it.
    const bool file = name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
    // The ending alone decides: a name in .txt fills the field, so saving goes to that name in the
    // teachers' folder. Other names leave it empty, and save() then asks for one.
    m_name->setText(file ? name : QString());
    m_note->setText(dropped > 0 ? countedText(TextId::EditorDropped, dropped) : QString());
    m_saved->clear();
    // Needed here because setGrid() does not emit gridChanged.
    proveAndShow();
}

// Steps back over opened mazes as well as edits. Only the grid returns: the name, the note and the
// last save message stay.
void MazeEditor::undo()
{
    if (m_before.empty())
        return;
    m_board->setGrid(m_before.back());
    // Removed only after the board has taken its copy of the grid.
    m_before.pop_back();
    m_undo->setEnabled(!m_before.empty());
    proveAndShow();
}

void MazeEditor::proveAndShow()
{
    const rules::GridProof proof = rules::prove(m_board->grid());
    QString said;
    // Asked first, so that a maze with too many walls is told so rather than that it has no way
    // out.
    if (proof.tooManyWalls)
        said = text(TextId::EditorCannotSave).arg(text(TextId::FileTooManyWalls));
    else if (!proof.fewest)
        said = text(TextId::EditorNoWay);
    else
        said = countedText(TextId::PrintTarget, *proof.fewest);
    m_walls->setText(countedText(TextId::EditorWalls, proof.walls));
    // The wall count and the button are set before the return below, because they can change while
    // the status words stay the same.
    m_save->setEnabled(proof.fewest.has_value());
    // Repeating the same words after every edge of a drag would flood a screen reader, so neither
    // the announcement nor proven() is sent.
    if (said == m_status->text())
        return;
    m_status->setText(said);
    m_status->setAccessibleName(said);
    platform::announce(this, said);
    emit proven(said);
}

bool MazeEditor::save()
{
    // No drawing comes back for a maze that cannot be saved, and the status already holds the
    // reason to give.
    const std::optional<std::string> drawing = rules::drawingOf(m_board->grid());
    const QString name = fileNameOf(m_name->text());
    // Shows, announces and emits the reason, then returns false so that each check can leave
    // save() in one statement.
    const auto refuse = [this](const QString &shownName, const QString &why) {
        const QString said = text(TextId::EditorNotSaved).arg(shownName, why);
        m_saved->setText(said);
        platform::announce(this, said);
        emit answered(said);
        return false;
    };
    if (!drawing)
        return refuse(name, m_status->text());
    // Shows what was typed, since the cleaned name is empty.
    if (name.isEmpty())
        return refuse(m_name->text(), text(TextId::WriteNoName));
    // Without a home for the game's data there is no teachers' folder, and nothing is written
    // where the program happens to run.
    if (m_folder.isEmpty())
        return refuse(name, text(TextId::WriteNoFolder));
    // The folder is made on the first save; what stands in its way is said by the write.
    QDir().mkpath(m_folder);
    const QString path = QDir(m_folder).filePath(name);
    // A result here means failure; the name field, the file list and saved() are then left
    // untouched.
    if (const auto failure = platform::writeRegularFile(path, QByteArray::fromStdString(*drawing)))
        return refuse(name, writeFaultText(*failure));
    // The field takes the name as it was really written, with slashes replaced and the ending
    // added.
    m_name->setText(name);
    const QString said = text(TextId::EditorSaved).arg(path);
    m_saved->setText(said);
    platform::announce(this, said);
    emit answered(said);
    // Before saved() is sent, so that whoever hears it finds the new file already in the list.
    listFiles();
    emit saved(path);
    return true;
}

}  // namespace window
