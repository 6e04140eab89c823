#include "app/scaledstart.h"

#include <QCoreApplication>
#include <QFile>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "platform/screenscale.h"
#include "app/fullscreen.h"
#include "window/mazeform.h"

namespace app {
namespace {

constexpr const char *scaleVariable = "QT_SCREEN_SCALE_FACTORS";
// What the game wrote, and what the desktop had before ("-": nothing), kept across new starts.
constexpr const char *ownFactorVariable = "LABIRINTI_SCREEN_FACTOR";
constexpr const char *desktopVariable = "LABIRINTI_DESKTOP_SCREEN_FACTORS";
constexpr const char *triesVariable = "LABIRINTI_SCALE_TRIES";
constexpr int maxTries = 2;
// A ratio within this of the zoom gives the board within a pixel on any screen up to 8K.
constexpr qreal closeEnough = 0.0005;

void keepDesktopFactors()
{
    if (qEnvironmentVariableIsSet(desktopVariable))
        return;
    qputenv(desktopVariable, qEnvironmentVariableIsSet(scaleVariable) ? qgetenv(scaleVariable) : QByteArray("-"));
}

void execAgain(const QStringList &arguments)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    ::execv(program.constData(), argv.data());
    std::fprintf(stderr, "labirinti: cannot start again for the screen's scale: full screen stays as it is\n");
}

void setFullScreenFactor(const QScreen &screen, int tries)
{
    const qreal zoom = fullScreenZoom(platform::screenPixels(&screen));
    const qreal factorNow = qEnvironmentVariableIsSet(ownFactorVariable)
                                ? qEnvironmentVariable(ownFactorVariable).toDouble()
                                : 1;
    const qreal factor = restartFactor(zoom, screen.devicePixelRatio(), factorNow > 0 ? factorNow : 1);
    keepDesktopFactors();
    qputenv(scaleVariable, screenFactorsEntry(screen.name(), factor));
    qputenv(ownFactorVariable, QByteArray::number(factor, 'g', 17));
    qputenv(triesVariable, QByteArray::number(tries));
}

}  // namespace

qreal restartFactor(qreal zoom, qreal ratioNow, qreal factorNow)
{
    return zoom * factorNow / ratioNow;
}

QByteArray screenFactorsEntry(const QString &screenName, qreal factor)
{
    const QByteArray value = QByteArray::number(factor, 'g', 17);
    if (screenName.isEmpty() || screenName.contains(u'=') || screenName.contains(u';'))
        return value;
    return screenName.toUtf8() + '=' + value;
}

QStringList restartArguments(const QString &program, int number, const QString &file,
                             const QString &languageCode, bool fullScreen)
{
    // Joined to its option, a file's name is never read as an option of its own.
    QStringList arguments{program, QStringLiteral("--lingua"), languageCode,
                          QStringLiteral("--labirinto=") + (file.isEmpty() ? QString::number(number) : file)};
    if (fullScreen)
        arguments << QStringLiteral("--fullscreen");
    return arguments;
}

void settleStartScale(const QScreen &screen, bool fullScreen, const QStringList &arguments)
{
    if (platform::screenScaleAvailable() || !fullScreen)
        return;
    const qreal zoom = fullScreenZoom(platform::screenPixels(&screen));
    if (std::abs(screen.devicePixelRatio() - zoom) <= closeEnough)
        return;
    const int tries = qEnvironmentVariableIntValue(triesVariable);
    if (tries >= maxTries)
        return;
    setFullScreenFactor(screen, tries + 1);
    // At its new scale the window may fit the screen: the new start is asked for full screen.
    QStringList again = arguments;
    if (!again.contains(QStringLiteral("--fullscreen")))
        again << QStringLiteral("--fullscreen");
    execAgain(again);
}

void restartIn(const QScreen &screen, bool fullScreen, const QStringList &arguments)
{
    if (fullScreen) {
        setFullScreenFactor(screen, 1);
    } else if (qEnvironmentVariableIsSet(desktopVariable)) {
        const QByteArray desktop = qgetenv(desktopVariable);
        if (desktop == "-")
            qunsetenv(scaleVariable);
        else
            qputenv(scaleVariable, desktop);
        qunsetenv(desktopVariable);
        qunsetenv(ownFactorVariable);
        qunsetenv(triesVariable);
    }
    execAgain(arguments);
}

}  // namespace app
