#pragma once

#include <QStringList>

#include "platform/sound.h"

// A loudspeaker that remembers what would be heard, in order: "say:<clip>" for each clip of a
// spoken text, "stop" when speech is cut short, "play:<effect>" for an effect, "voice:<name>"
// when the language changes. While switched off nothing is heard, so nothing is recorded; the
// language is kept all the same. Speech ends when a test says it has played out, or at a stop.
class RecordingSound final : public platform::Sound {
public:
    void speak(const QStringList &clips) override
    {
        if (m_enabled)
            for (const QString &c : clips)
                heard << QStringLiteral("say:") + c;
    }
    void stopSpeaking() override
    {
        if (m_enabled)
            heard << QStringLiteral("stop");
        finishSpeaking();
    }
    void setLanguage(const QString &name, const QHash<QString, QString> &forms, const QString &folder) override
    {
        voice = name;
        spokenForms = forms;
        voiceFolder = folder;
        if (m_enabled)
            heard << QStringLiteral("voice:") + name;
    }
    void play(platform::Effect effect) override
    {
        if (m_enabled)
            heard << QStringLiteral("play:") + effectName(effect);
    }
    void setEnabled(bool on) override { m_enabled = on; }
    void onSpeechEnded(std::function<void()> ended) override { m_ended = std::move(ended); }
    // The speech under way has played out (a stop cuts it the same way).
    void finishSpeaking()
    {
        if (m_ended)
            m_ended();
    }
    bool isEnabled() const override { return m_enabled; }

    static QString effectName(platform::Effect effect)
    {
        static const char *const names[] = {"buzz", "whoop", "chime", "tick", "click", "bounce", "fanfare", "tune"};
        return QString::fromLatin1(names[static_cast<int>(effect)]);
    }

    QStringList heard;
    QString voice;  // the last language set: empty until one is
    QHash<QString, QString> spokenForms;
    QString voiceFolder;

private:
    bool m_enabled = true;
    std::function<void()> m_ended;
};
