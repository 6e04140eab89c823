#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace platform {

// What the game asks of the desktop. The game checks no result.
class Desktop {
public:
    virtual ~Desktop() = default;
    // A modal message with one OK button and the application's title; returns once it is closed.
    virtual void message(QWidget *owner, const QString &text) = 0;
    // Opens an http or https address in the user's browser without waiting; anything else is ignored.
    virtual void openUrl(const QUrl &url) = 0;
    // Ends the program at once.
    virtual void quit() = 0;
};

// The real desktop, through Qt.
class QtDesktop final : public Desktop {
public:
    // `title` is the caption of every message: the application's title.
    explicit QtDesktop(QString title) : m_title(std::move(title)) {}
    // The caption from now on (the game's language changed).
    void setTitle(QString title) { m_title = std::move(title); }
    void message(QWidget *owner, const QString &text) override;
    void openUrl(const QUrl &url) override;
    void quit() override;

private:
    QString m_title;
};

// Only web addresses are handed to the desktop: never a file, a program or another scheme.
bool isWebAddress(const QUrl &url);

}  // namespace platform
