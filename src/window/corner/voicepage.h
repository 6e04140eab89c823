#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "levels/texts.h"
#include "platform/microphone.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace window {

class Corner;

// "La vostra voce": every phrase the game says in the language chosen, each with its buttons:
// the game's voice, a recording from the default microphone (a level meter, at most 20 s,
// stopped by its button or by the silence after the voice), the recording heard as the game
// will play it, and the recording deleted. A take is written as `<clip>.wav` in `folder`, where
// the game looks for it, through a temporary file and a rename; a silent or clipped take is said
// so and kept only when asked.
class VoicePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int rate = 22'050;
    // The silence after the voice that ends a take, in the take's own sound.
    static constexpr int silenceMillis = 1'500;
    // How long the sound server has to let the recording begin.
    static constexpr int answerMillis = 3'000;

    VoicePage(Corner &corner, QString folder);
    ~VoicePage() override;

    // The phrases listed: every spoken text, once for each clip (texts spoken alike share one).
    static QList<levels::TextId> phrases();
    // The line the page shows now (a take's fate, no microphone), empty when none.
    QString line() const;
    bool isRecording() const { return m_recording >= 0; }

private:
    struct Row {
        levels::TextId id;
        QString clip;
        QPushButton *listen = nullptr;
        QPushButton *record = nullptr;
        QPushButton *hear = nullptr;
        QPushButton *remove = nullptr;
    };
    void record(int row);
    void stopRecording();
    void poll();
    void keep();
    void save(int row, const platform::Take &take);
    void tell(levels::TextId id);
    void showRow(const Row &row);

    Corner &m_corner;
    QString m_folder;
    QList<Row> m_rows;
    QLabel *m_line = nullptr;
    QProgressBar *m_meter = nullptr;
    QPushButton *m_keep = nullptr;
    std::unique_ptr<platform::Microphone> m_microphone;
    int m_recording = -1;  // the row being recorded
    bool m_wasAside = false;
    QElapsedTimer m_since;  // the take's start
    QTimer m_poll{this};
    std::optional<platform::Take> m_doubtful;  // silent or clipped, kept only if asked
    int m_doubtfulRow = -1;
};

}  // namespace window
