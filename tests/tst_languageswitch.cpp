// The globe of the top-right strip: the list of the languages, each named in itself and said in
// its own voice; a choice builds the maze anew in the language, with its voice, and is kept.

#include <QAction>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "app/application.h"
#include "app/game.h"
#include "levels/leveldefinition.h"
#include "mazedriver.h"
#include "turtlesearch.h"
#include "platform/preferences.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "stderrcapture.h"
#include "stripcontrol.h"
#include "window/form/languageswitch.h"
#include "window/form/mazeform.h"
#include "window/mazewindow.h"
#include "window/play/switches.h"

using levels::Language;

Q_DECLARE_METATYPE(levels::Language)

namespace {

QString settingsPath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("girosfera"),
                     QStringLiteral("labirinti"))
        .fileName();
}

QStringList captions(const QMenu &menu)
{
    QStringList all;
    for (const QAction *a : menu.actions())
        all << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
    return all;
}

}  // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT
private:
    RecordingDesktop desktop;
    RecordingSound sound;
    std::unique_ptr<app::Game> game;

    window::MazeForm &shown(int level)
    {
        game = std::make_unique<app::Game>(desktop, sound);
        game->open(level);
        window::MazeForm *form = game->current();
        if (!QTest::qWaitForWindowExposed(form))
            qFatal("the maze window is not shown");
        return *form;
    }
    QMenu &openList(window::MazeForm &form)
    {
        QTest::mouseClick(form.cmdLanguage, Qt::LeftButton);
        QMenu *list = window::MazeWindow::of(form).switches->languageList();
        if (!list || !QTest::qWaitForWindowExposed(list))
            qFatal("the list of languages is not shown");
        return *list;
    }
    // Chooses a language in the list, as a click on it does, and waits for the new window.
    window::MazeForm &choose(window::MazeForm &form, int row)
    {
        QMenu &list = openList(form);
        list.actions().at(row)->trigger();
        list.close();
        if (!QTest::qWaitFor([&] { return game->current() && game->current() != &form; }))
            qFatal("no new maze window");
        return *game->current();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        const QString path = settingsPath();
        QFile::remove(path);
        QDir(path).removeRecursively();
        sound = RecordingSound();
    }
    void cleanup()
    {
        game.reset();
        levels::setLanguage(Language::Italian);
    }

    // Against the same window without the globe: no other pixel changes.
    void onlyTheGlobeDiffersFromTheFirstMaze()
    {
        const strip::Difference d =
            strip::withoutControl(desktop, sound, QRect(594, 2, 28, 28), [](window::MazeForm &form) { delete form.cmdLanguage; });
        QCOMPARE(d.outside, 0);
        QVERIFY(d.inside > 100);  // the globe is there
    }

    void listNamesEachLanguageInItself()
    {
        window::MazeForm &form = shown(1);
        QMenu &list = openList(form);
        const QStringList expected{"Italiano *", "English", "Español", "Français", "Deutsch", "Română", "Shqip", "Українська"};
        QCOMPARE(captions(list), expected);
        // Below the globe.
        QCOMPARE(list.pos(), form.cmdLanguage->mapToGlobal(QPoint(0, 28)));
        list.close();
        // The keyboard opens it too.
        form.cmdLanguage->setFocus();
        QTest::keyClick(form.cmdLanguage, Qt::Key_Space);
        QVERIFY(window::MazeWindow::of(form).switches->languageList());
    }

    void pointedLanguageIsSaidInItsVoiceThenTheGameOnesComesBack()
    {
        window::MazeForm &form = shown(1);
        QMenu &list = openList(form);
        sound.heard.clear();
        list.actions().at(2)->hover();
        QCOMPARE(sound.heard, (QStringList{"voice:es", "say:lingua"}));
        QCOMPARE(sound.spokenForms.value(QStringLiteral("lingua")), QStringLiteral("Español"));
        list.actions().at(7)->hover();
        QCOMPARE(sound.spokenForms.value(QStringLiteral("lingua")), QStringLiteral("Українська"));
        QCOMPARE(sound.voice, QStringLiteral("uk"));
        list.close();
        QCOMPARE(sound.voice, QStringLiteral("it"));
        QCOMPARE(sound.spokenForms.value(QStringLiteral("bruciato")), QStringLiteral("Brruu! Hai bruciato!"));
        QVERIFY(sound.voiceFolder.endsWith(QLatin1String("/voce")));
        QCOMPARE(game->current(), &form);  // nothing chosen, nothing rebuilt
    }

    void choiceBuildsTheMazeAnewInTheLanguage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("forward");      // AVANZA's caption
        QTest::addColumn<QString>("offBoard");     // what the voice says off the board
        QTest::newRow("English") << 1 << "en" << "FORWARD" << "Stay on the board!";
        QTest::newRow("Spanish") << 2 << "es" << "AVANZAR" << "¡No salgas de la pizarra!";
        QTest::newRow("French") << 3 << "fr" << "AVANCE" << "Ne sors pas du tableau\u00a0!";
        QTest::newRow("German") << 4 << "de" << "VOR" << "Bleib auf der Tafel!";
        QTest::newRow("Romanian") << 5 << "ro" << "ÎNAINTE" << "Nu ieși de pe tablă!";
        QTest::newRow("Albanian") << 6 << "sq" << "PARA" << "Mos dil nga dërrasa!";
        QTest::newRow("Ukrainian") << 7 << "uk" << "ВПЕРЕД" << "Не виходь за дошку!";
    }

    void choiceBuildsTheMazeAnewInTheLanguage()
    {
        QFETCH(int, row);
        QFETCH(QString, code);
        QFETCH(QString, forward);
        QFETCH(QString, offBoard);
        window::MazeForm &before = shown(2);
        window::MazeForm &after = choose(before, row);
        QCOMPARE(after.level().numeroLivello, 2);
        QCOMPARE(after.Command1->text(), forward);
        QCOMPARE(sound.voice, code);
        QCOMPARE(sound.spokenForms.value(QStringLiteral("fuori-lavagna")), offBoard);
        QVERIFY2(sound.voiceFolder.endsWith(QStringLiteral("/voce/") + code), qPrintable(sound.voiceFolder));
        QCOMPARE(platform::languagePreferred(), code);

        // And back to Italian: the specified captions, the Italian voice and its folder.
        window::MazeForm &italian = choose(after, 0);
        QCOMPARE(italian.Command1->text(), QStringLiteral("AVANZA"));
        QCOMPARE(sound.voice, QStringLiteral("it"));
        QVERIFY(sound.voiceFolder.endsWith(QLatin1String("/voce")));
        QCOMPARE(platform::languagePreferred(), QStringLiteral("it"));
    }

    void wholeGameIsPlayedInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("praise");  // how the first maze's praise begins
        QTest::addColumn<QString>("end");     // the end text at the fewest turns
        QTest::newRow("en") << Language::English << "WELL DONE! Now take the same path"
                            << "THANK YOU!! YOU DID GREAT!! PRESS RESTART TO PLAY WITH ME AGAIN";
        QTest::newRow("es") << Language::Spanish << "¡MUY BIEN! Ahora repite el mismo camino"
                            << "¡¡GRACIAS!! ¡¡LO HAS HECHO GENIAL!! PULSA REINICIAR PARA JUGAR OTRA VEZ CONMIGO";
        QTest::newRow("fr") << Language::French << "BRAVO\u00a0! Maintenant, refais le même chemin"
                            << "MERCI\u00a0!! TU AS TRÈS BIEN JOUÉ\u00a0!! APPUIE SUR RECOMMENCE POUR JOUER ENCORE AVEC MOI";
        QTest::newRow("de") << Language::German << "SUPER! Jetzt geh denselben Weg"
                            << "DANKE!! DAS HAST DU SUPER GEMACHT!! DRÜCK NOCHMAL, UM WIEDER MIT MIR ZU SPIELEN";
        QTest::newRow("ro") << Language::Romanian << "BRAVO! Acum fă același drum"
                            << "MULȚUMESC!! AI REUȘIT DE MINUNE!! APASĂ DIN NOU CA SĂ MAI JOCI CU MINE";
        QTest::newRow("sq") << Language::Albanian << "TË LUMTË! Tani bëje të njëjtën rrugë"
                            << "FALEMINDERIT!! E BËRE SHUMË MIRË!! SHTYP RIFILLO PËR TË LUAJTUR PËRSËRI ME MUA";
        QTest::newRow("uk") << Language::Ukrainian << "МОЛОДЕЦЬ! Тепер пройди той самий шлях"
                            << "ДЯКУЮ!! ТОБІ ВДАЛОСЯ!! НАТИСНИ ЗНОВУ, ЩОБ ЗІГРАТИ ЗІ МНОЮ ЩЕ РАЗ";
    }

    // The first maze traced and replayed at the fewest turns, its texts in the language. With
    // LABIRINTI_PICTURES naming a folder, the window at the start and at the end is kept there
    // (<code>-first.png, <code>-end.png) to be looked at.
    void wholeGameIsPlayedInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, praise);
        QFETCH(QString, end);
        levels::setLanguage(language);
        const levels::LevelDefinition &level = levels::levelDefinition(1);
        const auto owner = maze::shown(1, desktop, sound);
        window::MazeForm &form = *owner;
        const QString pictures = qEnvironmentVariable("LABIRINTI_PICTURES");
        const auto keep = [&](const char *moment) {
            if (!pictures.isEmpty())
                QVERIFY(form.grab().save(QStringLiteral("%1/%2-%3.png").arg(pictures, levels::info(language).code, moment)));
        };
        keep("first");
        maze::traceToExit(form);
        QVERIFY2(form.lblTitolo->text().startsWith(praise), qPrintable(form.lblTitolo->text()));
        const auto route = search::routeWithRotations(level, level.rotazioniObiettivo);
        QVERIFY(route);
        search::play(form, *route);
        QCOMPARE(desktop.messages, QStringList());
        QCOMPARE(form.lblTitolo->text(), end);
        keep("end");
    }

    void startsInTheAskedThenTheKeptLanguage_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("asked");  // --lingua; "": none
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("said");  // on standard error
        const QString none = QStringLiteral("labirinti: the settings' lingua=%1 is none of the game's languages "
                                            "(it en es fr de ro sq uk): it starts in Italian.\n");
        QTest::newRow("nothing") << QByteArray() << "" << "it" << QString();
        QTest::newRow("kept") << QByteArray("[General]\nlingua=de\n") << "" << "de" << QString();
        QTest::newRow("asked over kept") << QByteArray("[General]\nlingua=de\n") << "en" << "en" << QString();
        QTest::newRow("asked over nonsense") << QByteArray("[General]\nlingua=klingon\n") << "en" << "en" << QString();
        QTest::newRow("asked") << QByteArray() << "uk" << "uk" << QString();
        QTest::newRow("kept nonsense") << QByteArray("[General]\nlingua=klingon\n") << "" << "it" << none.arg("klingon");
        QTest::newRow("kept in capitals") << QByteArray("[General]\nlingua=EN\n") << "" << "en" << QString();
        QTest::newRow("kept as a list") << QByteArray("[General]\nlingua=en, de\n") << "" << "it" << none.arg("en, de");
        QTest::newRow("kept empty") << QByteArray("[General]\nlingua=\n") << "" << "it" << QString();
    }

    void startsInTheAskedThenTheKeptLanguage()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, asked);
        QFETCH(QString, starts);
        if (!settings.isEmpty()) {
            QDir().mkpath(QFileInfo(settingsPath()).path());
            QFile f(settingsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(settings);
        }
        QFETCH(QString, said);
        const std::optional<Language> askedLanguage =
            asked.isEmpty() ? std::nullopt : levels::languageOfCode(asked.toStdString());
        Language language = Language::Italian;
        QCOMPARE(stderrOf([&] { language = app::startingLanguage(askedLanguage); }), said);
        QCOMPARE(QString::fromLatin1(levels::info(language).code), starts);
    }
};

QTEST_MAIN(LanguageSwitchTest)
#include "tst_languageswitch.moc"
