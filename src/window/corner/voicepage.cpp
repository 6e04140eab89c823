/*
 * Records a spoken take for each phrase listed, one row per sound clip, and plays, keeps or
 * deletes it. record opens the microphone on first use, sets the game's voice aside and starts
 * m_poll; poll drives the meter and ends the take on silence, at the length limit or on a
 * microphone failure. stopRecording restores the voice and buttons, then saves a good take or
 * holds a doubtful one for keep. m_recording is the row being recorded, or -1 when none is, so one
 * row records at a time.
 */
#include "window/corner/voicepage.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <cstdio>

#include "platform/announcer.h"
#include "platform/voicerecording.h"
#include "window/corner/corner.h"
#include "window/corner/phrasescroll.h"
#include "window/voice/voice.h"

namespace window {

using levels::TextId;

namespace {

QString shownText(TextId id)
{
    return QString::fromUtf8(levels::shown(id));
}

// A phrase as listed: a counted one ("%n rotazioni.", said after the number the game's voice says)
// with its number left out.
QString phraseText(TextId id)
{
    return shownText(id).replace(QStringLiteral("%n"), QStringLiteral("…"));
}

QString phraseWords(TextId id)
{
    // "%n rotazioni." becomes "rotazioni.": trimmed takes the space the number leaves.
    return QString::fromUtf8(levels::spoken(id)).remove(QStringLiteral("%n")).trimmed();
}

// "Registra: BRRRR! hai bruciato!": the action and the phrase it acts on.
QString actionOn(TextId action, TextId phrase)
{
    return shownText(action) + QStringLiteral(": ") + phraseText(phrase);
}

constexpr int pollMillis = 50;

}  // namespace

QList<TextId> VoicePage::phrases()
{
    QList<TextId> ids;
    QSet<QString> clips;
    for (const levels::Text &t : levels::allTexts()) {
        if (!t.clip || !t.spoken)
            continue;
        const QString clip = QString::fromUtf8(t.clip);
        // Recordings are stored by clip, so texts that share one get a single row, under the first
        // of them; two rows would write over each other.
        if (clips.contains(clip))
            continue;
        clips.insert(clip);
        ids << t.id;
    }
    return ids;
}

VoicePage::VoicePage(Corner &corner, QString folder) : QWidget(&corner), m_corner(corner), m_folder(std::move(folder))
{
    setObjectName(QStringLiteral("laVostraVoce"));
    setAccessibleName(shownText(TextId::CornerVoicePage));
    auto *layout = new QVBoxLayout(this);
    auto *how = new QLabel(shownText(TextId::CornerVoiceHow), this);
    how->setWordWrap(true);
    layout->addWidget(how);
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("lblVoce"));
    m_line->setWordWrap(true);
    QFont bold = m_line->font();
    bold.setBold(true);
    m_line->setFont(bold);
    layout->addWidget(m_line);
    auto *meterRow = new QHBoxLayout;
    m_meter = new QProgressBar(this);
    m_meter->setObjectName(QStringLiteral("livelloMicrofono"));
    m_meter->setAccessibleName(shownText(TextId::CornerMeter));
    m_meter->setRange(0, 100);
    m_meter->setValue(0);
    m_meter->setTextVisible(false);
    meterRow->addWidget(m_meter, 1);
    m_keep = new QPushButton(shownText(TextId::CornerKeep), this);
    m_keep->setObjectName(QStringLiteral("cmdTienila"));
    m_keep->setAccessibleName(m_keep->text());
    m_keep->hide();
    connect(m_keep, &QPushButton::clicked, this, &VoicePage::keep);
    m_corner.watch(m_keep, Utterance{TextId::CornerKeep});
    meterRow->addWidget(m_keep);
    layout->addLayout(meterRow);

    auto *scroll = new PhraseScroll(this);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget(scroll);
    auto *grid = new QGridLayout(list);
    const QList<TextId> ids = phrases();
    for (int i = 0; i < ids.size(); ++i) {
        Row row{ids[i], QString::fromUtf8(levels::clip(ids[i]))};
        auto *text = new QLabel(phraseText(row.id), list);
        text->setWordWrap(true);
        grid->addWidget(text, i, 0);
        const auto button = [&](TextId action, int column, const QString &name) {
            auto *b = new QPushButton(shownText(action), list);
            b->setObjectName(name + u'_' + row.clip);
            b->setAccessibleName(actionOn(action, row.id));
            m_corner.watch(b, Utterance{action, row.id});
            grid->addWidget(b, i, column);
            return b;
        };
        row.listen = button(TextId::CornerListen, 1, QStringLiteral("cmdAscolta"));
        row.record = button(TextId::CornerRecord, 2, QStringLiteral("cmdRegistra"));
        row.hear = button(TextId::CornerHear, 3, QStringLiteral("cmdRiascolta"));
        row.remove = button(TextId::CornerDelete, 4, QStringLiteral("cmdCancella"));
        // The handlers keep the index, not the row: row is a local copy, and m_rows may move its
        // items as it grows.
        const int at = i;
        connect(row.listen, &QPushButton::clicked, this, [this, at] {
            // The game's own voice, whatever is recorded: the words, not the clip.
            m_corner.voice().say(Corner::wordsOf(phraseWords(m_rows[at].id)));
        });
        connect(row.record, &QPushButton::clicked, this, [this, at] {
            // The same button starts and stops; a click on another row goes to record, which first
            // ends the take under way.
            if (m_recording == at)
                stopRecording();
            else
                record(at);
        });
        connect(row.hear, &QPushButton::clicked, this, [this, at] {
            Utterance recorded;
            recorded.clips << m_rows[at].clip;
            recorded.millis = 3'000;
            m_corner.voice().say(recorded);
        });
        connect(row.remove, &QPushButton::clicked, this, [this, at] {
            // showRow asks the folder afterwards, so if the file is still there its buttons stay
            // enabled.
            platform::deleteRecording(m_folder, m_rows[at].clip);
            showRow(m_rows[at]);
        });
        m_rows << row;
        showRow(row);
    }
    grid->setColumnStretch(0, 1);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    m_poll.setInterval(pollMillis);
    connect(&m_poll, &QTimer::timeout, this, &VoicePage::poll);
}

VoicePage::~VoicePage()
{
    if (m_microphone)
        m_microphone->stop();
}

QString VoicePage::line() const
{
    return m_line->text();
}

void VoicePage::showRow(const Row &row)
{
    // Read from the folder on every call, not remembered, so the buttons follow what is really
    // stored.
    const bool recorded = platform::hasRecording(m_folder, row.clip);
    row.hear->setEnabled(recorded);
    row.remove->setEnabled(recorded);
}

void VoicePage::tell(TextId id)
{
    // CornerTitle stands for no message: it empties the line and says nothing.
    m_line->setText(id == TextId::CornerTitle ? QString() : shownText(id));
    if (id == TextId::CornerTitle)
        return;
    m_corner.echo(Utterance{id});
    platform::announce(m_line, m_line->text());
}

void VoicePage::record(int row)
{
    // Ends the other take first, which also puts the voice back; otherwise m_wasAside below would
    // read this page's own true and the voice would stay aside afterwards.
    if (m_recording >= 0)
        stopRecording();
    // A doubtful take left unkept is dropped here, even one the stop above has just produced.
    m_doubtful.reset();
    m_keep->hide();
    if (!m_microphone)
        m_microphone = platform::openMicrophone(rate);
    // Returns before the voice or the row is touched, so there is nothing to undo; the next click
    // tries to open again.
    if (!m_microphone) {
        tell(TextId::CornerNoMicrophone);
        return;
    }
    // Nothing of the game's voice goes into the take.
    Voice &voice = m_corner.voice();
    voice.stop(false);
    m_wasAside = voice.isAside();
    voice.setAside(true);
    m_recording = row;
    m_rows[row].record->setText(shownText(TextId::CornerStop));
    m_rows[row].record->setAccessibleName(actionOn(TextId::CornerStop, m_rows[row].id));
    m_microphone->start();
    m_since.start();
    // Written straight to the line, not through tell, so nothing is echoed or announced while the
    // take runs.
    m_line->setText(shownText(TextId::CornerRecording));
    m_poll.start();
}

void VoicePage::poll()
{
    if (m_recording < 0 || !m_microphone)
        return;
    const platform::Microphone::State state = m_microphone->state();
    // A microphone still connecting after answerMillis is treated as missing.
    if (state == platform::Microphone::State::NoServer || state == platform::Microphone::State::NoMicrophone ||
        (state == platform::Microphone::State::Connecting && m_since.elapsed() > answerMillis)) {
        m_microphone->stop();
        // Cleared first, so stopRecording only resets the meter, voice and buttons and returns
        // before it judges a take.
        m_recording = -1;
        stopRecording();
        tell(TextId::CornerNoMicrophone);
        return;
    }
    if (state != platform::Microphone::State::Recording)
        return;
    // A peak of 0.37 shows as 37; anything above 1.0 is held at 100.
    m_meter->setValue(int(std::min(1.0, m_microphone->takePeak()) * 100));
    const double voiceAt = m_microphone->lastVoiceAt();
    const double seconds = m_microphone->seconds();
    // Silence counts only after a voice was heard: a negative lastVoiceAt is taken as none yet,
    // and the take runs to maxSeconds. If silenceMillis were 1500, a voice last heard at 2.0
    // seconds would end the take at 3.5.
    if ((voiceAt >= 0 && seconds - voiceAt >= silenceMillis / 1000.0) || seconds >= platform::Microphone::maxSeconds)
        stopRecording();
}

void VoicePage::stopRecording()
{
    m_poll.stop();
    m_meter->setValue(0);
    Voice &voice = m_corner.voice();
    voice.setAside(m_wasAside);
    const int row = m_recording;
    for (const Row &r : std::as_const(m_rows)) {
        r.record->setText(shownText(TextId::CornerRecord));
        r.record->setAccessibleName(actionOn(TextId::CornerRecord, r.id));
    }
    if (row < 0 || !m_microphone)
        return;
    m_recording = -1;
    m_microphone->stop();
    platform::Take take = m_microphone->take();
    switch (take.verdict) {
    case platform::TakeVerdict::Good:
        save(row, take);
        return;
    case platform::TakeVerdict::Silent:
        tell(TextId::CornerSilent);
        break;
    case platform::TakeVerdict::Clipped:
        tell(TextId::CornerClipped);
        break;
    }
    // A take with no samples has nothing to keep, so the button stays hidden.
    if (take.samples.empty())
        return;
    m_doubtful = std::move(take);
    m_doubtfulRow = row;
    m_keep->setAccessibleName(actionOn(TextId::CornerKeep, m_rows[row].id));
    m_keep->show();
}

void VoicePage::keep()
{
    if (!m_doubtful || m_doubtfulRow < 0)
        return;
    m_keep->hide();
    // Moved out and cleared before saving, so a second click finds nothing to save.
    const platform::Take take = std::move(*m_doubtful);
    m_doubtful.reset();
    save(m_doubtfulRow, take);
}

void VoicePage::save(int row, const platform::Take &take)
{
    if (const auto failure = platform::saveRecording(m_folder, m_rows[row].clip, take)) {
        std::fprintf(stderr, "labirinti: %s cannot be written (%d): the recording is not kept\n",
                     qUtf8Printable(platform::recordingPath(m_folder, m_rows[row].clip)), int(failure->fault));
        tell(TextId::CornerNotSaved);
    } else {
        tell(TextId::CornerSaved);
    }
    // Runs after a failure too: an earlier recording may still be there, and its buttons must stay
    // usable.
    showRow(m_rows[row]);
}

}  // namespace window
