// The globe of the top-right strip: the list of the languages, each named in itself and said in
// its own voice; a choice builds the maze anew in the language, with its voice, and is kept.

#include <QAction>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QSettings>
#include <QStyle>
#include <QStandardPaths>
#include <QTest>

#include "app/application.h"
#include "app/game.h"
#include "levels/leveldefinition.h"
#include "mazedriver.h"
#include "turtlesearch.h"
#include "platform/drawingboard.h"
#include "platform/preferences.h"
#include "fakes/recordingdesktop.h"
#include "fakes/recordingsound.h"
#include "stderrcapture.h"
#include "stripcontrol.h"
#include "window/end/cards.h"
#include "window/end/turntally.h"
#include "window/form/languageswitch.h"
#include "window/form/mazeform.h"
#include "window/form/soundswitch.h"
#include "window/mazewindow.h"
#include "window/play/switches.h"

using levels::Language;

// Lets Language be a test data column, stored and fetched as a QVariant. It has to stand outside
// any namespace.
Q_DECLARE_METATYPE(levels::Language)

namespace {

QString settingsPath()
{
    // QSettings is asked only for the file's name, so the tests follow the platform's own place
    // for a user's INI file. Nothing is read or written here.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("girosfera"),
                     QStringLiteral("labirinti"))
        .fileName();
}

QStringList captions(const QMenu &menu)
{
    // A checked entry gets " *" after its name, so one comparison of lists covers the names, their
    // order and which one is ticked.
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
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The styles paint a caption in the application's direction, whatever the button's own: the
    // Arabic window's captions run right to left, and a "!" ends one at its left.
    void captionsRunInTheLanguagesDirection()
    {
        window::MazeForm &italian = shown(1);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        window::MazeForm &arabic = choose(italian, 8);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // "Go!", as the plan mode's button says it, on a button of the window, and the word alone:
        // the caption is centred, so the mark at its left end moves the word to the right.
        const auto rightmostInk = [&arabic](const QString &caption) {
            QPushButton button(caption, &arabic);
            button.setFont(arabic.Command1->font());
            button.resize(120, 30);
            const QImage image = button.grab().toImage();
            int right = -1;
            for (int x = 4; x < image.width() - 4; ++x)
                for (int y = 4; y < image.height() - 4; ++y)
                    if (qGray(image.pixel(x, y)) < 96)
                        right = x;
            return right;
        };
        const int word = rightmostInk(QString::fromUtf8("انطلق"));
        QVERIFY(word > 0);
        QVERIFY2(rightmostInk(QString::fromUtf8("انطلق!")) > word, qPrintable(QString::number(word)));
        choose(arabic, 9);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // A program's card is a picture: right to left, its count still follows its arrow, "×6".
    void cardsAreTheSameRightToLeft()
    {
        choose(shown(1), 8);
        // Painted on a widget, as the strips paint them: a widget's painter takes the application's
        // direction, an image's none.
        struct CardView : QWidget {
            void paintEvent(QPaintEvent *) override
            {
                QPainter p(this);
                window::cards::paint(p, card, rect());
            }
            window::cards::Card card{rules::Move::Forward, 6};
        };
        const auto painted = [] {
            CardView view;
            view.resize(window::cards::width(view.card), window::cards::height);
            return view.grab().toImage();
        };
        const QImage rightToLeft = painted();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(rightToLeft, painted());
    }

    // The end's tally of turns is a chart of cards too: its rows from the left, the numbers after.
    void tallyIsTheSameRightToLeft()
    {
        window::MazeForm &arabic = choose(shown(1), 8);
        const auto painted = [&arabic] {
            window::TurnTally tally(&arabic, QRect(0, 0, 200, 50), 12, 10);
            return tally.grab().toImage();
        };
        const QImage rightToLeft = painted();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(rightToLeft, painted());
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
        const QStringList expected{"Italiano *", "English", "Español", "Français", "Deutsch", "Română", "Shqip", "Українська", "العربية", "中文"};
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
        // Opening the list may itself be heard, so the history is cleared and the exact comparison
        // below sees the hover alone. The voice has to change before the name is said, or the old
        // voice would read it.
        sound.heard.clear();
        list.actions().at(2)->hover();
        QCOMPARE(sound.heard, (QStringList{"voice:es", "say:lingua"}));
        QCOMPARE(sound.spokenForms.value(QStringLiteral("lingua")), QStringLiteral("Español"));
        // Every row is said under the same key, "lingua", so pointing at another language must
        // replace the form stored there: Español gives way to Українська.
        list.actions().at(7)->hover();
        QCOMPARE(sound.spokenForms.value(QStringLiteral("lingua")), QStringLiteral("Українська"));
        QCOMPARE(sound.voice, QStringLiteral("uk"));
        list.close();
        // Closing without a choice must undo both effects of pointing: the voice is Italian again,
        // and so are the forms of the game's other lines.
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
        QTest::addColumn<QString>("voice");        // espeak-ng's voice
        QTest::newRow("English") << 1 << "en" << "FORWARD" << "Stay on the board!" << "en";
        QTest::newRow("Spanish") << 2 << "es" << "AVANZAR" << "¡No salgas de la pizarra!" << "es";
        QTest::newRow("French") << 3 << "fr" << "AVANCE" << "Ne sors pas du tableau\u00a0!" << "fr";
        QTest::newRow("German") << 4 << "de" << "VOR" << "Bleib auf der Tafel!" << "de";
        QTest::newRow("Romanian") << 5 << "ro" << "ÎNAINTE" << "Nu ieși de pe tablă!" << "ro";
        QTest::newRow("Albanian") << 6 << "sq" << "PARA" << "Mos dil nga tabela!" << "sq";
        QTest::newRow("Ukrainian") << 7 << "uk" << "ВПЕРЕД" << "Не виходь за межі дошки!" << "uk";
        QTest::newRow("Arabic") << 8 << "ar" << "تقدّم" << "لَا تَخْرُجْ مِنَ السَّبُّورَةِ!" << "ar";
        QTest::newRow("Chinese") << 9 << "zh" << "前进" << "Bié líkāi hēibǎn!" << "cmn-latn-pinyin";
    }

    void choiceBuildsTheMazeAnewInTheLanguage()
    {
        QFETCH(int, row);
        QFETCH(QString, code);
        QFETCH(QString, forward);
        QFETCH(QString, offBoard);
        QFETCH(QString, voice);
        window::MazeForm &before = shown(2);
        window::MazeForm &after = choose(before, row);
        QCOMPARE(after.level().numeroLivello, 2);
        QCOMPARE(after.Command1->text(), forward);
        QCOMPARE(sound.voice, voice);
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

    void captionsFitTheirButtons_data()
    {
        QTest::addColumn<Language>("language");
        for (std::size_t i = 0; i < levels::languageCount; ++i)
            QTest::newRow(levels::info(Language(i)).code) << Language(i);
    }

    // Every button's and choice's caption is seen whole in the place the design gives it, in
    // each of the three mazes.
    void captionsFitTheirButtons()
    {
        QFETCH(Language, language);
        levels::setLanguage(language);
        for (int level = 1; level <= 3; ++level) {
            window::MazeForm &form = shown(level);
            for (const QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
                if (button->text().isEmpty())  // hidden ones too: the second part shows them
                    continue;
                const QString where = button->objectName() + u' ' + button->text();
                const int text = button->fontMetrics().horizontalAdvance(button->text());
                if (qobject_cast<const QRadioButton *>(button)) {
                    const QStyle *style = button->style();
                    const int before = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                                       style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
                    QVERIFY2(before + text <= button->width(), qPrintable(where));
                } else {  // a push button's frame and its padding take 4 pixels a side
                    QVERIFY2(text <= button->width() - 8, qPrintable(where));
                }
            }
        }
        levels::setLanguage(Language::Italian);
    }

    void wholeGameIsPlayedInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("praise");  // how the first maze's praise begins
        QTest::addColumn<QString>("end");     // the end text at the fewest turns
        QTest::newRow("en") << Language::English << "WELL DONE! Now go the same way again"
                            << "THANK YOU!! YOU DID GREAT!! PRESS RESTART TO PLAY WITH ME AGAIN";
        QTest::newRow("es") << Language::Spanish << "¡MUY BIEN! Ahora repite el mismo camino"
                            << "¡¡GRACIAS!! ¡¡LO HAS HECHO GENIAL!! PULSA REINICIAR PARA JUGAR OTRA VEZ CONMIGO";
        QTest::newRow("fr") << Language::French << "BRAVO\u00a0! Maintenant, refais le même chemin"
                            << "MERCI\u00a0!! TU AS TRÈS BIEN JOUÉ\u00a0!! APPUIE SUR RECOMMENCE POUR JOUER ENCORE AVEC MOI";
        QTest::newRow("de") << Language::German << "SUPER! Jetzt geh denselben Weg"
                            << "DANKE!! DAS HAST DU SUPER GEMACHT!! DRÜCK AUF „NOCHMAL“, UM WIEDER MIT MIR ZU SPIELEN";
        QTest::newRow("ro") << Language::Romanian << "BRAVO! Acum fă același drum"
                            << "MULȚUMESC!! AI REUȘIT DE MINUNE!! APASĂ «DIN NOU» CA SĂ TE MAI JOCI CU MINE";
        QTest::newRow("sq") << Language::Albanian << "TË LUMTË! Tani bëje të njëjtën rrugë"
                            << "FALEMINDERIT!! E BËRE SHUMË MIRË!! SHTYP RIFILLO PËR TË LUAJTUR PËRSËRI ME MUA";
        QTest::newRow("uk") << Language::Ukrainian << "МОЛОДЕЦЬ! Тепер пройди той самий шлях"
                            << "ДЯКУЮ!! ТИ МОЛОДЕЦЬ!! НАТИСНИ «ЗНОВУ», ЩОБ ЗІГРАТИ ЗІ МНОЮ ЩЕ РАЗ";
        QTest::newRow("ar") << Language::Arabic << "أحسنت! الآن أعد الطريق نفسه"
                            << "شكرًا!! أنت شاطر جدًا!! اضغط من جديد لتلعب معي مرة أخرى";
        QTest::newRow("zh") << Language::Chinese << "太棒了！现在点“前进”按钮"
                            << "谢谢你！！你真棒！！按“重来”，再和我玩一次";
    }

    // The first maze traced and replayed at the fewest turns, its texts in the language, then
    // again with two turns more, which ends without the praise. With LABIRINTI_PICTURES naming a
    // folder, the window at the start, in the second part and at both ends is kept there
    // (<code>-first.png, <code>-phase2.png, <code>-end.png, <code>-end-more.png) to be looked at.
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
        keep("phase2");
        const auto route = search::routeWithRotations(level, level.rotazioniObiettivo);
        QVERIFY(route);
        search::play(form, *route);
        QCOMPARE(desktop.messages, QStringList());
        QCOMPARE(form.lblTitolo->text(), end);
        keep("end");

        const auto again = maze::shown(1, desktop, sound);
        window::MazeForm &more = *again;
        maze::traceToExit(more);
        const auto longer = search::routeWithRotations(level, level.rotazioniObiettivo + 2);
        QVERIFY(longer);
        search::play(more, *longer);
        QCOMPARE(desktop.messages, QStringList());
        QVERIFY(!more.lblTitolo->text().isEmpty());
        QVERIFY2(more.lblTitolo->text() != end, qPrintable(more.lblTitolo->text()));
        // The turns, the eye and the program stand beside the board, never over it.
        int beside = 0;
        for (const QWidget *w : more.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w != static_cast<const QWidget *>(more.Picture1) && w->y() > more.lblConta->y()) {
                ++beside;
                QVERIFY2(!w->geometry().intersects(more.Picture1->geometry()), qPrintable(w->metaObject()->className()));
            }
        QVERIFY(beside >= 3);
        if (!pictures.isEmpty())
            QVERIFY(more.grab().save(QStringLiteral("%1/%2-end-more.png").arg(pictures, levels::info(language).code)));
    }

    // Right to left, the window is its design's mirror: every control as far from the right edge
    // as the Italian one is from the left, the board moved whole with nothing on it moved, texts
    // starting at the right; the panel's arrows keep their meaning.
    void arabicMirrorsTheWindowButNotTheMaze()
    {
        const auto designed = maze::shown(1, desktop, sound);
        levels::setLanguage(Language::Arabic);
        const auto mirrored = maze::shown(1, desktop, sound);
        const auto mirror = [](const QWidget *w, int width) {
            return QRect(width - w->x() - w->width(), w->y(), w->width(), w->height());
        };
        // Every control of the window, the board too.
        const QList<QWidget *> controls = designed->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(controls.size() > 20);
        for (const QWidget *a : controls) {
            if (a->objectName().isEmpty())
                continue;  // not a control: the highlight frame, which follows the control it frames
            const QWidget *b = mirrored->findChild<QWidget *>(a->objectName(), Qt::FindDirectChildrenOnly);
            QVERIFY2(b, qPrintable(a->objectName()));
            QCOMPARE(b->geometry(), mirror(a, levels::windowWidth));
        }
        // The board 24 pixels from the right edge, the buttons left of it, the sound switch at the left.
        QCOMPARE(mirrored->Picture1->geometry().right(), levels::windowWidth - 1 - 24);
        QVERIFY(mirrored->cmdGomma->geometry().right() < mirrored->Picture1->x());
        QVERIFY(mirrored->cmdSound->x() < mirrored->cmdFullScreen->x());
        QVERIFY(mirrored->cmdFullScreen->x() < mirrored->cmdLanguage->x());
        // The count stands after its caption, to its left; the texts start at the right.
        QVERIFY(mirrored->lblConta->geometry().right() <= mirrored->lblNumero->x());
        for (const QLabel *label : {mirrored->lblTitolo, mirrored->lblNumero, mirrored->lblPazienza})
            QVERIFY(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignRight);
        // The panel mirrored inside, its options' circles on the right, its arrows drawn as they are.
        for (const char *name : {"optOrario", "optAntiorario", "imgOrario", "imgAnti", "Label25", "cmdRuota"}) {
            const QWidget *a = designed->Frame1->findChild<QWidget *>(QLatin1String(name));
            const QWidget *b = mirrored->Frame1->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(a && b, name);
            QCOMPARE(b->geometry(), mirror(a, designed->Frame1->width()));
        }
        QCOMPARE(mirrored->optOrario->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(mirrored->imgOrario->pixmap().toImage(), designed->imgOrario->pixmap().toImage());
        // Nothing on the board moves: the walls, the exit, the hand, the face, the markers, the animal.
        QCOMPARE(mirrored->Picture1->layoutDirection(), Qt::LeftToRight);
        const QList<QWidget *> onBoard = designed->Picture1->findChildren<QWidget *>();
        QVERIFY(onBoard.size() > 20);
        for (const QWidget *a : onBoard) {
            const QWidget *b = mirrored->Picture1->findChild<QWidget *>(a->objectName());
            QVERIFY2(b, qPrintable(a->objectName()));
            QCOMPARE(b->geometry(), a->geometry());
        }
    }

    void startsInTheAskedThenTheKeptLanguage_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("asked");  // --lingua; "": none
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("said");  // on standard error
        const QString none = QStringLiteral("labirinti: the settings' lingua=%1 is none of the game's languages "
                                            "(it en es fr de ro sq uk ar zh): it starts in Italian.\n");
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
