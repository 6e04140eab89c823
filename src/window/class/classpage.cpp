/*
 * Builds the teacher's form and turns its buttons into calls on ClassMode and its session, which
 * own all the class data. The widgets only mirror that data: each tallyChanged from the mode runs
 * refresh, which rewrites the roster and the tally table from the session. Ticks in the roster
 * travel the other way, to setAbsent, and m_refreshing keeps the two directions from feeding each
 * other. startTurns checks the chosen sequence and begins the turns, while endSession offers the
 * export before the session is cleared.
 */
#include "window/class/classpage.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/announcer.h"
#include "window/class/badge.h"
#include "window/class/classexport.h"
#include "window/class/classmode.h"
#include "window/class/tallytable.h"
#include "window/form/text.h"

namespace window {

using levels::TextId;

namespace {

// The object name lets a button be found whatever language its caption is in.
QPushButton *button(QWidget *parent, const char *name, TextId caption)
{
    auto *b = new QPushButton(text(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

// Lays the page out in rows from top to bottom, then calls refresh, because the session may
// already hold children and turns when the page is built.
ClassPage::ClassPage(ClassMode &mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    setObjectName(QStringLiteral("classPage"));
    setAccessibleName(text(TextId::ClassPageName));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(text(TextId::ClassIntro), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // One child: a first name, or a badge alone, and perhaps a home language.
    auto *entry = new QHBoxLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("className"));
    m_name->setAccessibleName(text(TextId::ClassName));
    m_name->setPlaceholderText(text(TextId::ClassName));
    m_name->setMaxLength(40);
    m_badge = new QComboBox(this);
    m_badge->setObjectName(QStringLiteral("classBadge"));
    m_badge->setAccessibleName(text(TextId::ClassBadge));
    m_badge->setIconSize(QSize(32, 32));
    // Badges are added in number order, so an item's position is the badge number that addChild
    // stores.
    for (int b = 0; b < badgeCount; ++b)
        m_badge->addItem(QIcon(badgePixmap(b, 32, devicePixelRatioF())), badgeName(b));
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("classLanguage"));
    m_language->setAccessibleName(text(TextId::ClassHomeLanguage));
    // The -1 kept with this first item becomes the child's language, and ClassMode::startTurn
    // reads a negative one as the class's.
    m_language->addItem(text(TextId::ClassSameLanguage), -1);
    // The language number travels as item data because the rows are shifted by one: language 0
    // stands at row 1.
    for (std::size_t l = 0; l < levels::languageCount; ++l)
        m_language->addItem(QString::fromUtf8(levels::info(static_cast<levels::Language>(l)).name), static_cast<int>(l));
    QPushButton *add = button(this, "classAdd", TextId::ClassAdd);
    entry->addWidget(m_name, 3);
    entry->addWidget(m_badge, 3);
    entry->addWidget(m_language, 2);
    entry->addWidget(add);
    layout->addLayout(entry);
    connect(add, &QPushButton::clicked, this, &ClassPage::addChild);
    connect(m_name, &QLineEdit::returnPressed, this, &ClassPage::addChild);

    // The list: ticked, present; a child's tick taken off, absent, at any time.
    m_roster = new QListWidget(this);
    m_roster->setObjectName(QStringLiteral("classRoster"));
    m_roster->setAccessibleName(text(TextId::ClassAbsent));
    m_roster->setIconSize(QSize(32, 32));
    m_roster->setFlow(QListView::LeftToRight);
    m_roster->setWrapping(true);
    m_roster->setMaximumHeight(120);
    layout->addWidget(m_roster);
    // itemChanged also fires when refresh sets a text, an icon or a tick; without the flag those
    // changes would come back as the teacher's. Roster rows and the session's children share the
    // same index.
    connect(m_roster, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_refreshing)
            m_mode.setAbsent(m_roster->row(item), item->checkState() != Qt::Checked);
    });

    // The mazes of the turns.
    auto *sequence = new QHBoxLayout;
    auto *sequenceLabel = new QLabel(text(TextId::ClassSequence), this);
    m_sequence = new QComboBox(this);
    m_sequence->setObjectName(QStringLiteral("classSequence"));
    m_sequence->setAccessibleName(text(TextId::ClassSequence));
    // The order must be that of rules::Sequence: the position is cast to it in startTurns, and the
    // session's value is cast back to a position below.
    for (TextId id : {TextId::ClassThreeMazes, TextId::ClassOneNumber, TextId::ClassTeacherFile, TextId::ClassNextNew})
        m_sequence->addItem(text(id));
    sequenceLabel->setBuddy(m_sequence);
    m_sequenceValue = new QLineEdit(this);
    m_sequenceValue->setObjectName(QStringLiteral("classSequenceValue"));
    m_sequenceValue->setAccessibleName(text(TextId::ClassSequence));
    m_sequenceValue->setEnabled(false);
    // Connected before the session's choice is restored, so that restoring position 1, 2 or 3 also
    // enables the value field. Position 0 changes nothing and leaves it disabled.
    connect(m_sequence, &QComboBox::currentIndexChanged, this, [this](int index) { m_sequenceValue->setEnabled(index != 0); });
    // The page is made anew each time the corner opens: it shows the session's own choice.
    m_sequence->setCurrentIndex(static_cast<int>(m_mode.session().sequence()));
    m_sequenceValue->setText(QString::fromStdString(m_mode.session().sequenceValue()));
    sequence->addWidget(sequenceLabel);
    sequence->addWidget(m_sequence, 2);
    sequence->addWidget(m_sequenceValue, 2);
    layout->addLayout(sequence);

    auto *turns = new QHBoxLayout;
    m_start = button(this, "classStart", TextId::ClassStart);
    QPushButton *pass = button(this, "classPass", TextId::ClassPass);
    QPushButton *skip = button(this, "classSkip", TextId::ClassSkip);
    QPushButton *read = button(this, "classReadOut", TextId::ClassReadOut);
    for (QPushButton *b : {m_start, pass, skip, read})
        turns->addWidget(b);
    layout->addLayout(turns);
    connect(m_start, &QPushButton::clicked, this, &ClassPage::startTurns);
    // Both this and the skip button can be pressed at any time, as the mode ignores them when no
    // session runs.
    connect(pass, &QPushButton::clicked, &m_mode, [this] { m_mode.endTurn(); });
    connect(skip, &QPushButton::clicked, &m_mode, &ClassMode::skip);
    connect(read, &QPushButton::clicked, &m_mode, &ClassMode::readOut);

    m_tally = new TallyTable(this);
    layout->addWidget(m_tally, 1);

    auto *output = new QHBoxLayout;
    auto *folderLabel = new QLabel(text(TextId::ClassFolder), this);
    // The home folder is only a default shown here. The connection to setExportFolder is made
    // after the field is filled, so the mode's folder stays empty until the text is changed.
    m_folder = new QLineEdit(m_mode.exportFolder().isEmpty() ? QDir::homePath() : m_mode.exportFolder(), this);
    m_folder->setObjectName(QStringLiteral("classFolder"));
    m_folder->setAccessibleName(text(TextId::ClassFolder));
    folderLabel->setBuddy(m_folder);
    QPushButton *exportButton = button(this, "classExport", TextId::ClassExport);
    QPushButton *end = button(this, "classEnd", TextId::ClassEnd);
    output->addWidget(folderLabel);
    output->addWidget(m_folder, 1);
    output->addWidget(exportButton);
    output->addWidget(end);
    layout->addLayout(output);
    connect(m_folder, &QLineEdit::textChanged, &m_mode, &ClassMode::setExportFolder);
    connect(exportButton, &QPushButton::clicked, this, &ClassPage::exportNow);
    connect(end, &QPushButton::clicked, this, [this] { endSession(); });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("classStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    // With the page as receiver, the connection goes when the page is destroyed, while the mode
    // may live on.
    connect(&m_mode, &ClassMode::tallyChanged, this, &ClassPage::refresh);
    refresh();
}

QString ClassPage::status() const { return m_status->text(); }

// Sets the visible line and passes the same words to the announcer, so that the message does not
// depend on being seen.
void ClassPage::say(const QString &words)
{
    m_status->setText(words);
    platform::announce(this, words);
}

// An empty name is let through, for a child known by a badge alone. The child goes straight to the
// session and ClassMode sends no tallyChanged for it, so refresh is called here.
void ClassPage::addChild()
{
    rules::Child child;
    child.name = m_name->text().trimmed().toStdString();
    child.badge = m_badge->currentIndex();
    child.language = m_language->currentData().toInt();
    m_mode.session().add(std::move(child));
    m_name->clear();
    // The next child gets the next badge, so that a class of badges alone needs no picking.
    m_badge->setCurrentIndex((m_badge->currentIndex() + 1) % badgeCount);
    m_language->setCurrentIndex(0);
    refresh();
    m_name->setFocus();
}

// Does nothing during a session, where a second begin would pass the turn on to another child.
void ClassPage::startTurns()
{
    if (m_mode.isRunning())
        return;
    const rules::Sequence sequence = static_cast<rules::Sequence>(m_sequence->currentIndex());
    std::string value = m_sequenceValue->text().trimmed().toStdString();
    bool number = false;
    // number stays false for an empty text, for "12a" and for a value too large for an int.
    const int n = QString::fromStdString(value).toInt(&number);
    // A number that names no maze, and an empty one, fall back on the first of their kind.
    if (sequence == rules::Sequence::OneNumber && (!number || n < 1 || n > 999999))
        value = "1";
    // So "2" or "abc" becomes "4" here, while "57" is kept as typed.
    if (sequence == rules::Sequence::NextNew && (!number || n < 4 || n > 999999))
        value = "4";
    // A file has no default to fall back on, so nothing begins until something is typed.
    if (sequence == rules::Sequence::TeacherFile && value.empty())
        return say(text(TextId::ClassTeacherFile));
    // The sequence must be set first, because begin picks the first maze and asks for it before it
    // returns.
    m_mode.session().setSequence(sequence, value);
    // With nobody present the sequence stays set, but turnsStarted is not sent.
    if (!m_mode.begin())
        return say(text(TextId::ClassNoOne));
    emit turnsStarted();
}

void ClassPage::exportNow()
{
    // The sentence is shown whether the export was written or refused.
    const ExportResult result = exportTally(m_mode.session(), m_folder->text().trimmed(), QDate::currentDate());
    say(result.said);
}

// With no turns recorded there is nothing to lose, and the session ends without a question.
bool ClassPage::endSession()
{
    if (!m_mode.session().turns().empty()) {
        QMessageBox ask(QMessageBox::Question, text(TextId::ClassEnd), text(TextId::ClassEndAsk), QMessageBox::NoButton, this);
        QPushButton *exportFirst = ask.addButton(text(TextId::ClassExport), QMessageBox::AcceptRole);
        QPushButton *without = ask.addButton(text(TextId::ClassEndWithout), QMessageBox::DestructiveRole);
        ask.addButton(text(TextId::ClassCancel), QMessageBox::RejectRole);
        ask.setDefaultButton(exportFirst);
        ask.exec();
        if (ask.clickedButton() == exportFirst) {
            const ExportResult result = exportTally(m_mode.session(), m_folder->text().trimmed(), QDate::currentDate());
            say(result.said);
            // A failed export keeps the session, since end would clear the only copy of the turns.
            // The teacher can correct the folder and try again.
            if (!result.written)
                return false;
        } else if (ask.clickedButton() != without) {
            // Cancel, or the dialog closed with Escape, lands here and leaves everything as it
            // was.
            return false;
        }
    }
    m_mode.end();
    return true;
}

// Existing items are updated in place rather than rebuilt, because this can run inside the
// itemChanged of one of them: a tick calls setAbsent, which sends tallyChanged.
void ClassPage::refresh()
{
    m_refreshing = true;
    const std::vector<rules::Child> &children = m_mode.session().children();
    // takeItem hands the item over to the caller, so it has to be deleted here.
    while (m_roster->count() > static_cast<int>(children.size()))
        delete m_roster->takeItem(m_roster->count() - 1);
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const rules::Child &child = children[static_cast<std::size_t>(i)];
        QListWidgetItem *item = m_roster->item(i);
        if (!item) {
            // Built with the list as parent, the item is appended, which puts it at row i because
            // the rows before it are already there.
            item = new QListWidgetItem(m_roster);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
        item->setText(childName(child));
        item->setIcon(QIcon(badgePixmap(child.badge, 32, devicePixelRatioF())));
        item->setCheckState(child.absent ? Qt::Unchecked : Qt::Checked);
    }
    m_tally->showTally(m_mode.session());
    m_refreshing = false;
}

}  // namespace window
