/*
 * Offers four kinds of page, shows how many pages the chosen one takes, and writes it as a PDF.
 * The checked button in m_kinds is the one record of the choice; pages, pdf and the suggested file
 * name all read it through chosen. A change of kind or of mat range ends in refresh, which
 * recomputes the size and page count, while pdf builds the bytes only when asked. saveTo writes
 * them and leaves the path and outcome in m_lastPath and m_lastSaved for the next dialog and for a
 * change of language.
 */
#include "window/corner/printpage.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "levels/texts.h"
#include "platform/outputfile.h"
#include "window/form/text.h"

namespace window {

namespace {

using levels::TextId;

QString fileName(PrintPage::Kind kind)
{
    switch (kind) {
    case PrintPage::Kind::Maze:
        return QStringLiteral("labirinto.pdf");
    case PrintPage::Kind::Cards:
        return QStringLiteral("carte.pdf");
    case PrintPage::Kind::Mat:
        return QStringLiteral("tappeto.pdf");
    case PrintPage::Kind::Program:
        break;
    }
    return QStringLiteral("programma.pdf");
}

QSpinBox *spin(QWidget *parent, const char *name, int last)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Columns and rows count from 1. A new spin box holds 0, so this range moves it to 1, where
    // the two first boxes stay.
    box->setRange(1, last);
    box->setMinimumHeight(36);
    return box;
}

}  // namespace

PrintPage::PrintPage(const levels::LevelDefinition &level, std::vector<rules::Move> lastProgram, QWidget *parent)
    : QWidget(parent), m_level(level), m_program(std::move(lastProgram)), m_grid(print::stepGrid(level)),
      m_kinds(new QButtonGroup(this)), m_title(new QLabel(this)), m_noProgram(new QLabel(this)),
      m_count(new QLabel(this)), m_size(new QLabel(this)), m_status(new QLabel(this)), m_matBox(new QWidget(this)),
      m_save(new QPushButton(this))
{
    setObjectName(QStringLiteral("printPage"));
    auto *layout = new QVBoxLayout(this);
    QFont big = m_title->font();
    big.setPixelSize(22);
    big.setBold(true);
    m_title->setFont(big);
    layout->addWidget(m_title);
    const char *names[] = {"printMaze", "printCards", "printMat", "printProgram"};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(names[i]));
        button->setCheckable(true);
        button->setMinimumHeight(44);
        // The button's id is its Kind as a number, so names here, and kinds in retranslate, must
        // keep the enum's order.
        m_kinds->addButton(button, i);
        layout->addWidget(button);
    }
    m_kinds->button(int(Kind::Program))->setEnabled(!m_program.empty());
    m_noProgram->setWordWrap(true);
    m_noProgram->setVisible(m_program.empty());
    layout->addWidget(m_noProgram);

    auto *grid = new QGridLayout(m_matBox);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_columnsLabel[i] = new QLabel(m_matBox);
        m_rowsLabel[i] = new QLabel(m_matBox);
        m_columns[i] = spin(m_matBox, i == 0 ? "firstColumn" : "lastColumn", m_grid.columns);
        m_rows[i] = spin(m_matBox, i == 0 ? "firstRow" : "lastRow", m_grid.rows);
        m_columnsLabel[i]->setBuddy(m_columns[i]);
        m_rowsLabel[i]->setBuddy(m_rows[i]);
        grid->addWidget(m_columnsLabel[i], 0, 2 * i);
        grid->addWidget(m_columns[i], 0, 2 * i + 1);
        grid->addWidget(m_rowsLabel[i], 1, 2 * i);
        grid->addWidget(m_rows[i], 1, 2 * i + 1);
        connect(m_columns[i], &QSpinBox::valueChanged, this, [this] { refresh(); });
        connect(m_rows[i], &QSpinBox::valueChanged, this, [this] { refresh(); });
    }
    // The last boxes go to the far edge, so the mat starts as the whole maze. This can already run
    // refresh, before a kind is checked: chosen is then -1, which counts as not the mat.
    m_columns[1]->setValue(m_grid.columns);
    m_rows[1]->setValue(m_grid.rows);
    layout->addWidget(m_matBox);
    m_count->setObjectName(QStringLiteral("printPages"));
    m_size->setObjectName(QStringLiteral("printSize"));
    layout->addWidget(m_size);
    layout->addWidget(m_count);
    m_save->setObjectName(QStringLiteral("printSave"));
    m_save->setMinimumHeight(44);
    layout->addWidget(m_save);
    m_status->setObjectName(QStringLiteral("printStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);
    layout->addStretch();

    // idClicked comes only from a user's click, not from setChecked, which is why choose calls
    // refresh itself.
    connect(m_kinds, &QButtonGroup::idClicked, this, [this] { refresh(); });
    connect(m_save, &QPushButton::clicked, this, &PrintPage::askWhereAndSave);
    // Checked before retranslate, whose refresh reads the choice.
    m_kinds->button(int(Kind::Maze))->setChecked(true);
    retranslate();
}

void PrintPage::choose(Kind kind)
{
    // A disabled kind is passed over: asking for Program with no program leaves the earlier choice
    // standing.
    if (QAbstractButton *button = m_kinds->button(int(kind)); button && button->isEnabled())
        button->setChecked(true);
    refresh();
}

PrintPage::Kind PrintPage::chosen() const { return Kind(m_kinds->checkedId()); }

void PrintPage::setMatSpans(print::Span columns, print::Span rows)
{
    // The boxes clamp what they are given: with 10 columns, a span of 3 to 14 becomes 3 to 10.
    m_columns[0]->setValue(columns.first);
    m_columns[1]->setValue(columns.last);
    m_rows[0]->setValue(rows.first);
    m_rows[1]->setValue(rows.last);
    refresh();
}

// The spin boxes may stand in either order; the mat runs from the smaller to the larger.
print::Span PrintPage::matColumns() const
{
    // First 7 and last 3 give the span 3 to 7.
    return {std::min(m_columns[0]->value(), m_columns[1]->value()), std::max(m_columns[0]->value(), m_columns[1]->value())};
}

print::Span PrintPage::matRows() const
{
    return {std::min(m_rows[0]->value(), m_rows[1]->value()), std::max(m_rows[0]->value(), m_rows[1]->value())};
}

int PrintPage::pages() const
{
    return chosen() == Kind::Mat ? print::matPlan(matColumns(), matRows()).pages() : 1;
}

QString PrintPage::pagesShown() const { return m_count->text(); }

QByteArray PrintPage::pdf() const
{
    switch (chosen()) {
    case Kind::Maze:
        return print::mazePage(m_level);
    case Kind::Cards:
        return print::cardSheet();
    case Kind::Mat:
        return print::floorMat(m_level, matColumns(), matRows());
    case Kind::Program:
        break;
    }
    return print::programPage(m_level, m_program);
}

bool PrintPage::saveTo(const QString &path)
{
    // writeRegularFile answers with a failure or nothing; failure is dereferenced only where it is
    // set.
    const auto failure = platform::writeRegularFile(path, pdf());
    // Kept after a failure too, so the next dialog opens in the same folder.
    m_lastPath = path;
    m_lastSaved = !failure;
    // Both values go into one arg call, so a "%2" inside the path is not taken for a place to
    // fill.
    m_status->setText(failure ? text(TextId::PrintNotSaved).arg(path, print::whyNotWritten(*failure, levels::language()))
                              : text(TextId::PrintSaved).arg(path));
    return !failure;
}

QString PrintPage::status() const { return m_status->text(); }

void PrintPage::askWhereAndSave()
{
    QString folder = QFileInfo(m_lastPath).absolutePath();
    // With no save tried yet the folder above is only the working directory, so Documents takes
    // its place.
    if (m_lastPath.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, text(TextId::PrintSave), QDir(folder).filePath(fileName(chosen())),
                                                      QStringLiteral("PDF (*.pdf)"));
    // Empty when the dialog is cancelled: nothing is written and the status stays.
    if (!path.isEmpty())
        saveTo(path);
}

void PrintPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PrintPage::retranslate()
{
    m_title->setText(text(TextId::PrintPageName));
    const TextId kinds[] = {TextId::PrintMazeChoice, TextId::PrintCardsTitle, TextId::PrintMatChoice, TextId::PrintProgramChoice};
    for (int i = 0; i < 4; ++i)
        m_kinds->button(i)->setText(text(kinds[i]));
    m_noProgram->setText(text(TextId::PrintNoProgram));
    // First index: columns or rows; second: first or last, matching the label and box arrays.
    const TextId labels[2][2] = {{TextId::PrintFirstColumn, TextId::PrintLastColumn}, {TextId::PrintFirstRow, TextId::PrintLastRow}};
    for (int i = 0; i < 2; ++i) {
        m_columnsLabel[i]->setText(text(labels[0][i]));
        m_rowsLabel[i]->setText(text(labels[1][i]));
        m_columns[i]->setAccessibleName(text(labels[0][i]));
        m_rows[i]->setAccessibleName(text(labels[1][i]));
    }
    m_save->setText(text(TextId::PrintSave));
    // Only a success can be said again in the new language: a failure's reason is not kept.
    if (!m_lastPath.isEmpty() && m_lastSaved)
        m_status->setText(text(TextId::PrintSaved).arg(m_lastPath));
    refresh();
}

void PrintPage::refresh()
{
    const bool mat = chosen() == Kind::Mat;
    m_matBox->setVisible(mat);
    m_size->setVisible(mat);
    if (mat) {
        const print::MatPlan plan = print::matPlan(matColumns(), matRows());
        const QLocale locale = textLocale();
        // Millimetres to metres with two decimals: 2340 gives 2.34, with the locale's own decimal
        // mark.
        m_size->setText(text(TextId::PrintMatSize)
                            .arg(locale.toString(plan.widthMillimetres / 1000, 'f', 2),
                                 locale.toString(plan.heightMillimetres / 1000, 'f', 2)));
    }
    // Set before the description below, which copies this text and, for the mat, the size's.
    m_count->setText(countedText(TextId::PrintPages, pages()));
    // Heard on the button itself: a screen reader reads no label that is not focused.
    m_save->setAccessibleDescription(mat ? m_size->text() + u' ' + m_count->text() : m_count->text());
}

}  // namespace window
