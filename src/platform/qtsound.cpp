// The sound as the game sees it: a worker thread that loads the sound module after the first
// frame and hands it every call, so that no call waits on the sound server or on espeak-ng.

#include "platform/qtsound.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLibrary>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/soundbackend.h"

#ifndef LABIRINTI_SOUND_MODULE_DIRS
#define LABIRINTI_SOUND_MODULE_DIRS ""
#endif

namespace platform {

QFunctionPointer soundModuleSymbol(const char *symbol)
{
    // Beside the program first (a build tree, or a bundle), then where it is installed. The
    // module stays loaded until the process ends.
    const QString here = QCoreApplication::applicationDirPath();
    QStringList dirs{here};
    for (const QString &relative : QString::fromUtf8(LABIRINTI_SOUND_MODULE_DIRS).split(u';', Qt::SkipEmptyParts))
        dirs << here + u'/' + relative;
    for (const QString &dir : dirs) {
        QLibrary module(dir + QStringLiteral("/liblabirinti-sound"));
        if (QFunctionPointer found = module.resolve(symbol))
            return found;
    }
    return nullptr;
}

namespace {
// How long leaving the game waits for the sound to close.
constexpr int closeMilliseconds = 500;
}  // namespace

// The worker thread's end: holds the backend once the module is loaded, and forwards to it.
class SoundWorker final : public QObject {
public:
    SoundWorker(QHash<QString, QString> spokenForms, QString voiceFolder, QString voice)
        : m_spokenForms(std::move(spokenForms)), m_voiceFolder(std::move(voiceFolder)), m_voice(std::move(voice))
    {
    }

    void open()
    {
        if (const MakeSoundBackend make = findModule())
            m_backend.reset(make(m_spokenForms, m_voiceFolder, m_voice));
        else
            std::fprintf(stderr, "labirinti: the sound module cannot be loaded, the game goes on without sound\n");
    }
    // The backend's stream belongs to this thread: it goes here, before the thread ends.
    void close() { m_backend.reset(); }

    void speak(const QStringList &clips) { if (m_backend) m_backend->speak(clips); }
    void stopSpeaking() { if (m_backend) m_backend->stopSpeaking(); }
    void setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms, const QString &voiceFolder)
    {
        if (m_backend)
            m_backend->setLanguage(voice, spokenForms, voiceFolder);
    }
    void play(Effect effect) { if (m_backend) m_backend->play(effect); }
    void silence() { if (m_backend) m_backend->silence(); }

private:
    static MakeSoundBackend findModule()
    {
        return reinterpret_cast<MakeSoundBackend>(soundModuleSymbol(makeSoundBackendSymbol));
    }

    QHash<QString, QString> m_spokenForms;
    QString m_voiceFolder;
    QString m_voice;
    std::unique_ptr<SoundBackend> m_backend;
};

namespace {

// Waits for the first paint of a window, then opens the sound once the frame is out.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget *window, QtSound &sound) : QObject(window), m_sound(sound) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { m_sound.open(); deleteLater(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QtSound &m_sound;
};

}  // namespace

QtSound::QtSound(QHash<QString, QString> spokenForms, QString voiceFolder, QString voice)
    : m_spokenForms(std::move(spokenForms)), m_voiceFolder(std::move(voiceFolder)), m_voice(std::move(voice))
{
}

QtSound::~QtSound()
{
    if (!m_thread)
        return;
    // The worker closes its backend as its thread ends (QThread::finished runs in that thread),
    // after the requests already queued; the game waits for that a bounded time only.
    QObject::connect(m_thread.get(), &QThread::finished, m_worker, [w = m_worker] { w->close(); }, Qt::DirectConnection);
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(closeMilliseconds))) {
        delete m_worker;  // the requests still queued for it go with it
        return;
    }
    // Still busy (a voice being synthesised, say): the thread and its objects are left to the
    // process's end rather than waited for.
    std::fprintf(stderr, "labirinti: the sound did not close in time, the game ends without waiting for it\n");
    (void)m_thread.release();
    m_worker = nullptr;
}

void QtSound::openAfterFirstFrame(QWidget *window)
{
    new FirstFrameWatch(window, *this);
}

void QtSound::open()
{
    // A game started silent loads nothing of the sound until it is switched on.
    if (!m_enabled) {
        m_openWhenEnabled = true;
        return;
    }
    if (m_thread)
        return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("sound"));
    m_worker = new SoundWorker(std::move(m_spokenForms), std::move(m_voiceFolder), std::move(m_voice));
    m_worker->moveToThread(m_thread.get());
    // Opening runs first in the worker, before any request posted to it.
    QObject::connect(m_thread.get(), &QThread::started, m_worker, [w = m_worker] { w->open(); }, Qt::DirectConnection);
    m_thread->start(QThread::HighPriority);
    for (auto &request : std::exchange(m_pending, {}))
        QMetaObject::invokeMethod(m_worker, [w = m_worker, r = std::move(request)] { r(*w); }, Qt::QueuedConnection);
}

void QtSound::post(std::function<void(SoundWorker &)> request, bool droppable)
{
    if (droppable && m_queued->load() >= maxQueued)
        return;
    ++*m_queued;
    auto counted = [queued = m_queued, r = std::move(request)](SoundWorker &w) {
        --*queued;
        r(w);
    };
    if (!m_worker) {
        m_pending << std::move(counted);
        return;
    }
    QMetaObject::invokeMethod(m_worker, [w = m_worker, r = std::move(counted)] { r(*w); }, Qt::QueuedConnection);
}

void QtSound::speak(const QStringList &clips)
{
    if (!m_enabled)
        return;
    const std::uint64_t speech = ++*m_lastSpeech;
    post([clips, speech, last = m_lastSpeech](SoundWorker &w) {
        if (speech == last->load())
            w.speak(clips);
    },
         true);
}

void QtSound::stopSpeaking()
{
    if (m_worker || m_enabled)
        post([](SoundWorker &w) { w.stopSpeaking(); });
}

void QtSound::setLanguage(const QString &voice, const QHash<QString, QString> &spokenForms, const QString &voiceFolder)
{
    // Before the worker exists, the language it will open with; after, a request in its turn,
    // so that what was asked before is said in the voice it was asked in.
    if (!m_worker) {
        m_voice = voice;
        m_spokenForms = spokenForms;
        m_voiceFolder = voiceFolder;
        return;
    }
    post([voice, spokenForms, voiceFolder](SoundWorker &w) { w.setLanguage(voice, spokenForms, voiceFolder); });
}

void QtSound::play(Effect effect)
{
    if (m_enabled)
        post([effect](SoundWorker &w) { w.play(effect); }, true);
}

void QtSound::setEnabled(bool on)
{
    m_enabled = on;
    if (on) {
        if (std::exchange(m_openWhenEnabled, false))
            open();
        return;
    }
    *m_queued -= static_cast<int>(m_pending.size());
    m_pending.clear();
    post([](SoundWorker &w) { w.silence(); });
}

}  // namespace platform
