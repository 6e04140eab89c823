#include "platform/qtsound.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/soundengine.h"

namespace platform {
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

QtSound::QtSound(QHash<QString, QString> spokenForms, QString voiceFolder)
    : m_engine(new SoundEngine(std::move(spokenForms), std::move(voiceFolder)))
{
    m_thread.setObjectName(QStringLiteral("sound"));
    m_engine->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
}

QtSound::~QtSound()
{
    if (!m_thread.isRunning()) {
        delete m_engine;  // never started: the requests queued for it go with it
        return;
    }
    QMetaObject::invokeMethod(m_engine, &SoundEngine::close, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void QtSound::openAfterFirstFrame(QWidget *window)
{
    new FirstFrameWatch(window, *this);
}

void QtSound::open()
{
    if (m_thread.isRunning())
        return;
    installSoundMessageFold();
    // Opening runs first in the worker, before any request posted to it.
    QObject::connect(&m_thread, &QThread::started, m_engine, &SoundEngine::open, Qt::DirectConnection);
    m_thread.start(QThread::HighPriority);
}

void QtSound::speak(const QStringList &clips)
{
    if (m_enabled)
        QMetaObject::invokeMethod(m_engine, [e = m_engine, clips] { e->speak(clips); }, Qt::QueuedConnection);
}

void QtSound::stopSpeaking()
{
    QMetaObject::invokeMethod(m_engine, &SoundEngine::stopSpeaking, Qt::QueuedConnection);
}

void QtSound::play(Effect effect)
{
    if (m_enabled)
        QMetaObject::invokeMethod(m_engine, [e = m_engine, effect] { e->play(effect); }, Qt::QueuedConnection);
}

void QtSound::setEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        QMetaObject::invokeMethod(m_engine, &SoundEngine::silence, Qt::QueuedConnection);
}

}  // namespace platform
