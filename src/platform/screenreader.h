#pragma once

#include <QObject>

namespace platform {

// Whether a screen reader runs: AT-SPI's ScreenReaderEnabled on the session bus's org.a11y.Bus,
// which the desktop sets while its screen reader runs. The accessibility bus alone (IsEnabled,
// as an on-screen keyboard starts it) is not a screen reader. Asks without waiting: false until
// the answer comes, then follows each change while the program runs.
class ScreenReaderWatch final : public QObject {
    Q_OBJECT
public:
    explicit ScreenReaderWatch(QObject *parent = nullptr);
    bool running() const { return m_running; }

signals:
    void runningChanged(bool running);

private slots:
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void ask();
    void set(bool running);
    bool m_running = false;
};

} // namespace platform
