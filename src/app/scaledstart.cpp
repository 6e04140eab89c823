#include "app/scaledstart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "platform/screenscale.h"
#include "app/fullscreen.h"
#include "window/form/mazeform.h"

namespace app {
namespace {

constexpr const char *scaleVariable = "QT_SCREEN_SCALE_FACTORS";
constexpr const char *globalVariable = "QT_SCALE_FACTOR";
// What the game wrote, and what the desktop had before ("-": nothing), kept across new starts.
constexpr const char *ownFactorVariable = "LABIRINTI_SCREEN_FACTOR";
constexpr const char *desktopVariable = "LABIRINTI_DESKTOP_SCREEN_FACTORS";
constexpr const char *desktopGlobalVariable = "LABIRINTI_DESKTOP_SCALE_FACTOR";
constexpr const char *triesVariable = "LABIRINTI_SCALE_TRIES";
constexpr int maxTries = 2;
// A ratio within this of the zoom gives the board within a pixel on any screen up to 8K.
constexpr qreal closeEnough = 0.0005;

void keep(const char *desktop, const char *variable)
{
    if (!qEnvironmentVariableIsSet(desktop))
        qputenv(desktop, qEnvironmentVariableIsSet(variable) ? qgetenv(variable) : QByteArray("-"));
}

void giveBack(const char *desktop, const char *variable)
{
    if (!qEnvironmentVariableIsSet(desktop))
        return;
    const QByteArray value = qgetenv(desktop);
    if (value == "-")
        qunsetenv(variable);
    else
        qputenv(variable, value);
    qunsetenv(desktop);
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
    // The first time the desktop's factors are unknown (the DPI's is not told): both are replaced,
    // QT_SCALE_FACTOR by 1, and the platform's own ratio is taken for 1 until a start shows it.
    const qreal ownNow = qEnvironmentVariable(ownFactorVariable).toDouble();
    const qreal factor = ownNow > 0 ? restartFactor(zoom, screen.devicePixelRatio(), ownNow) : zoom;
    keep(desktopVariable, scaleVariable);
    keep(desktopGlobalVariable, globalVariable);
    qputenv(globalVariable, "1");
    qputenv(scaleVariable, screenFactorsEntry(std::max(0, int(QGuiApplication::screens().indexOf(&screen))), factor));
    qputenv(ownFactorVariable, QByteArray::number(factor, 'g', 17));
    qputenv(triesVariable, QByteArray::number(tries));
}

}  // namespace

qreal restartFactor(qreal zoom, qreal ratioNow, qreal factorNow)
{
    return zoom * factorNow / ratioNow;
}

QByteArray screenFactorsEntry(int place, qreal factor)
{
    QByteArray entry;
    for (int i = 0; i < place; ++i)
        entry += "1;";
    return entry + QByteArray::number(factor, 'g', 17);
}

QStringList restartArguments(const QString &program, int number, const QString &file,
                             const QString &languageCode, bool fullScreen, bool plan)
{
    // Joined to its option, a file's name is never read as an option of its own.
    QStringList arguments{program, QStringLiteral("--lingua"), languageCode,
                          QStringLiteral("--labirinto=") + (file.isEmpty() ? QString::number(number) : file)};
    if (fullScreen)
        arguments << QStringLiteral("--fullscreen");
    if (plan)
        arguments << QStringLiteral("--programma");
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
    } else {
        giveBack(desktopVariable, scaleVariable);
        giveBack(desktopGlobalVariable, globalVariable);
        qunsetenv(ownFactorVariable);
        qunsetenv(triesVariable);
    }
    execAgain(arguments);
}

}  // namespace app
