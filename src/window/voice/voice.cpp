#include "window/voice/voice.h"

#include <QScopedValueRollback>
#include <utility>

#include "window/voice/highlightframe.h"
#include "window/form/mazeform.h"

namespace window {

Voice::Voice(MazeForm &form, platform::Sound &sound) : QObject(&form), m_form(form), m_sound(sound)
{
    // Made at once, so that the window's widgets are the same from its first frame on.
    for (int i = 0; i < framesAtMost; ++i)
        m_frames << new HighlightFrame(m_form);
    m_clock.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, &Voice::speechEnded);
    // The loudspeaker outlives the window: its call finds this voice gone, or does nothing.
    m_sound.onSpeechEnded([self = QPointer<Voice>(this)] {
        if (self)
            self->speechEnded();
    });
}

// The frames are the form's children and go with it.
Voice::~Voice() = default;

void Voice::say(const Utterance &what, std::optional<Utterance> resume, const QList<QWidget *> &highlight)
{
    if (what.isEmpty() || !m_sound.isEnabled())
        return;
    if (m_speaking && m_resume && !resume)
        m_pending = m_resume;  // an interruption: the instruction comes back after it
    else if (resume)
        m_pending.reset();  // a new instruction replaces the cut one
    m_resume.reset();
    if (resume) {
        m_resume = Resumable{std::move(*resume), {}};
        for (QWidget *control : highlight)
            m_resume->highlight << control;
    }
    // Flagged first: a loudspeaker that reports the cut of the old speech at once must not end
    // the new one.
    m_speaking = false;
    m_sound.speak(what.clips);
    m_speaking = true;
    ++m_serial;
    m_clock.start(what.millis);
    frame(highlight);
}

void Voice::stop(bool resume)
{
    if (!resume)
        m_pending.reset();
    if (!m_speaking)
        return;
    {
        // The loudspeaker may report the cut at once: it is this call's to end.
        const QScopedValueRollback stopping(m_stopping, true);
        m_sound.stopSpeaking();
    }
    speechEnded();
}

void Voice::speechEnded()
{
    if (m_stopping || !std::exchange(m_speaking, false))
        return;
    m_clock.stop();
    m_resume.reset();
    frame({});
    emit ended();
    // A window going away says nothing more.
    if (m_speaking || !m_pending || !m_form.isVisible())
        return;
    const Resumable again = *std::exchange(m_pending, std::nullopt);
    QList<QWidget *> frames;
    for (const QPointer<QWidget> &control : again.highlight)
        if (control)
            frames << control;
    say(again.what, again.what, frames);
}

void Voice::frame(const QList<QWidget *> &controls)
{
    // The frames are made once and only moved, shown and hidden: speech may end while Qt walks
    // the form's children (a window being hidden tells the pointed control it has left).
    while (m_frames.size() < controls.size())
        m_frames << new HighlightFrame(m_form);
    for (qsizetype i = 0; i < m_frames.size(); ++i) {
        if (!m_frames[i])
            continue;
        QWidget *control = i < controls.size() ? controls[i] : nullptr;
        m_frames[i]->frame(control && control->isVisible() ? control : nullptr);
    }
}

QList<QWidget *> Voice::highlighted() const
{
    QList<QWidget *> controls;
    for (const QPointer<HighlightFrame> &f : m_frames)
        if (f && f->target())
            controls << f->target();
    return controls;
}

}  // namespace window
