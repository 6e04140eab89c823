// A window with two buttons, the first focused, that announces through platform::announce and
// tells on its standard output when a screen reader starts or stops: what the end-to-end check
// hears through Orca. F5 announces "Annuncio N" (N counting from 1), F6 the last text again.
// --way=alert|name|focused-name announces instead by ways Qt 6.4 also offers, to compare: an
// Alert event on a label, a name change of a label, a name change of the focused button.
#include "platform/announcer.h"
#include "platform/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString way = app.arguments().value(1).section(QLatin1Char('='), 1);
    QElapsedTimer clock;
    clock.start();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Prova degli annunci"));
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Etichetta"), &window);
    auto *first = new QPushButton(QStringLiteral("Uno"), &window);
    auto *second = new QPushButton(QStringLiteral("Due"), &window);
    layout->addWidget(label);
    layout->addWidget(first);
    layout->addWidget(second);

    int count = 0;
    QString last;
    const auto say = [&](const QString &text) {
        last = text;
        std::printf("announce %s\n", qPrintable(text));
        std::fflush(stdout);
        if (way == QLatin1String("alert")) {
            label->setAccessibleName(text);
            QAccessibleEvent alert(label, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        } else if (way == QLatin1String("name")) {
            label->setAccessibleName(text);
        } else if (way == QLatin1String("focused-name")) {
            first->setAccessibleName(text);
        } else {
            platform::announce(first, text);
        }
    };
    QObject::connect(new QShortcut(Qt::Key_F5, &window), &QShortcut::activated, [&] {
        say(QStringLiteral("Annuncio %1").arg(++count));
    });
    QObject::connect(new QShortcut(Qt::Key_F6, &window), &QShortcut::activated, [&] { say(last); });

    platform::ScreenReaderWatch watch;
    QObject::connect(&watch, &platform::ScreenReaderWatch::runningChanged, [&](bool running) {
        std::printf("screen reader %s after %lld ms\n", running ? "on" : "off", static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
    });

    window.show();
    first->setFocus();
    return app.exec();
}
