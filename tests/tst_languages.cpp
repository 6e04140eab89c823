#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include "levels/texts.h"

using levels::Language;
using levels::TextId;

Q_DECLARE_METATYPE(levels::Language)

namespace {

Language languageAt(std::size_t i) { return static_cast<Language>(i); }
TextId idAt(std::size_t i) { return static_cast<TextId>(i); }

QString shownText(Language language, TextId id) { return QString::fromUtf8(levels::shownIn(language, id)); }

// Every language but Italian, one row each.
void otherLanguageRows()
{
    QTest::addColumn<Language>("language");
    for (std::size_t i = 1; i < levels::languageCount; ++i)
        QTest::newRow(levels::info(languageAt(i)).code) << languageAt(i);
}

}  // namespace

// The catalogues of the languages other than the game's own: complete, in the language, with the
// names kept, spoken forms the voice reads as words, and plural forms by each language's grammar.
class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void eachLanguageIsNamedInItself_data();
    void eachLanguageIsNamedInItself();
    void everyIdHasEveryLanguage_data() { otherLanguageRows(); }
    void everyIdHasEveryLanguage();
    void everyCatalogueIsFinished_data();
    void everyCatalogueIsFinished();
    void countsMeetTheirNounsByGrammar_data();
    void countsMeetTheirNounsByGrammar();
    void aMinimumOfOneIsSingular_data();
    void aMinimumOfOneIsSingular();
    void nothingIsLeftInItalian_data() { otherLanguageRows(); }
    void nothingIsLeftInItalian();
    void namesStayAsTheyAre_data() { otherLanguageRows(); }
    void namesStayAsTheyAre();
    void spokenFormsAreWordsTheVoiceReads_data();
    void spokenFormsAreWordsTheVoiceReads();
    void italianIsShownAgainAfterAnotherLanguage();
};

void LanguagesTest::eachLanguageIsNamedInItself_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("Italian") << "it" << "Italiano";
    QTest::newRow("English") << "en" << "English";
    QTest::newRow("Spanish") << "es" << "Español";
    QTest::newRow("French") << "fr" << "Français";
    QTest::newRow("German") << "de" << "Deutsch";
    QTest::newRow("Romanian") << "ro" << "Română";
    QTest::newRow("Albanian") << "sq" << "Shqip";
    QTest::newRow("Ukrainian") << "uk" << "Українська";
}

void LanguagesTest::eachLanguageIsNamedInItself()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    const std::optional<Language> language = levels::languageOfCode(code.toStdString());
    QVERIFY(language);
    QCOMPARE(QString::fromLatin1(levels::info(*language).code), code);
    // espeak-ng names its voices by the same codes.
    QCOMPARE(QString::fromLatin1(levels::info(*language).voice), code);
    QCOMPARE(QString::fromUtf8(levels::info(*language).name), name);
    QCOMPARE(shownText(*language, TextId::LanguageName), name);
    QCOMPARE(QString::fromUtf8(levels::spokenIn(*language, TextId::LanguageName)), name);
    // In any case, as the settings' other values are read.
    QCOMPARE(levels::languageOfCode(code.toUpper().toStdString()), language);
    QCOMPARE(levels::languageOfCode((code.left(1).toUpper() + code.mid(1)).toStdString()), language);
    QVERIFY(!levels::languageOfCode((code + code).toStdString()));
    QVERIFY(!levels::languageOfCode(code.left(1).toStdString()));
}

// Iterates the whole enum, so that an id added later without its rows fails here.
void LanguagesTest::everyIdHasEveryLanguage()
{
    QFETCH(Language, language);
    QCOMPARE(levels::allTexts().size(), levels::textCount);
    for (std::size_t i = 0; i < levels::textCount; ++i) {
        const TextId id = idAt(i);
        const QByteArray where = QByteArray::number(qulonglong(i));
        QCOMPARE(levels::allTexts()[i].id, id);
        QVERIFY2(levels::shownIn(language, id) && *levels::shownIn(language, id), where);
        // Spoken where Italian is spoken, from the language's catalogue, not the Italian source.
        QVERIFY2((levels::allTexts()[i].spoken != nullptr) == (levels::clip(id) != nullptr), where);
        if (levels::clip(id) && !levels::isCounted(id))
            QVERIFY2(QByteArray(levels::spokenIn(language, id)) != QByteArray(levels::spokenIn(Language::Italian, id)), where);
        if (levels::isCounted(id))
            QVERIFY2(levels::shownCountedIn(language, id, 5) != levels::shownCountedIn(Language::Italian, id, 5), where);
    }
}

void LanguagesTest::everyCatalogueIsFinished_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("forms");  // plural forms, by the language's grammar
    const int forms[] = {2, 2, 2, 2, 2, 3, 2, 3};
    static_assert(std::size(forms) == levels::languageCount, "a new language: its number of plural forms here");
    for (std::size_t i = 0; i < levels::languageCount; ++i)
        QTest::newRow(levels::info(languageAt(i)).code) << languageAt(i) << forms[i];
}

// Each catalogue as a translator's tool leaves it: every message translated and none left over from
// a text that has changed, every plural form written, in the language its file says; the Italian
// one holds the plural forms only.
void LanguagesTest::everyCatalogueIsFinished()
{
    QFETCH(Language, language);
    QFETCH(int, forms);
    const QString code = QString::fromLatin1(levels::info(language).code);
    QFile file(QStringLiteral(LABIRINTI_SOURCE_DIR "/translations/labirinti_%1.ts").arg(code));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    int numerus = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            QCOMPARE(xml.attributes().value(QLatin1String("language")).toString(), code);
            QCOMPARE(xml.attributes().value(QLatin1String("sourcelanguage")).toString(), QStringLiteral("it"));
        } else if (xml.name() == QLatin1String("message")) {
            ++messages;
            if (xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"))
                ++numerus;
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            QVERIFY2(type.isEmpty(), qPrintable(QStringLiteral("%1 message %2: %3").arg(code).arg(messages).arg(type)));
            int written = 0;
            QString text;
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    ++written;
                    QVERIFY2(!xml.readElementText().isEmpty(), qPrintable(code));
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            if (written)
                QCOMPARE(written, forms);
            else
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("%1 message %2").arg(code).arg(messages)));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Every counted text has its plural forms: shown, and spoken where it is said.
    int counted = 0;
    int shownAndSpoken = 0;
    for (const levels::Text &t : levels::allTexts())
        if (levels::isCounted(t.id)) {
            ++counted;
            shownAndSpoken += t.spoken && QByteArray(t.spoken).contains("%n");
        }
    QCOMPARE(numerus, counted + shownAndSpoken);
    if (language == Language::Italian)
        QCOMPARE(messages, numerus);
    else
        QVERIFY(messages > numerus);
}

void LanguagesTest::countsMeetTheirNounsByGrammar_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("steps");  // the program read aloud: a run of n steps
    const struct {
        Language language;
        const char *one;    // the words after the number, for each count below
        const char *other;
    } simple[] = {
        {Language::Italian, "passo", "passi"},
        {Language::English, "step", "steps"},
        {Language::Spanish, "paso", "pasos"},
        {Language::German, "Schritt", "Schritte"},
        {Language::Albanian, "hap përpara", "hapa përpara"},
    };
    const int counts[] = {0, 1, 2, 3, 5, 11, 21, 22, 101};
    // Only 1 is singular in these; 21 and 101 take the plural.
    for (const auto &l : simple)
        for (int n : counts)
            QTest::addRow("%s %d", levels::info(l.language).code, n)
                << l.language << n << QString::fromUtf8(n == 1 ? l.one : l.other);
    // French "pas" is the same in both numbers.
    for (int n : counts)
        QTest::addRow("fr %d", n) << Language::French << n << QStringLiteral("pas en avant");
    // Romanian: from 20 on, "de" comes before the noun, but not where the last two digits are 01-19.
    const char *romanian[] = {"pași înainte", "pas înainte", "pași înainte", "pași înainte", "pași înainte",
                              "pași înainte", "de pași înainte", "de pași înainte", "pași înainte"};
    // Ukrainian: крок after 1, 21, 101 (but not 11); кроки after 2-4, 22-24; кроків after 0, 5-20.
    const char *ukrainian[] = {"кроків уперед", "крок уперед", "кроки вперед", "кроки вперед", "кроків уперед",
                               "кроків уперед", "крок уперед", "кроки вперед", "крок уперед"};
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        QTest::addRow("ro %d", counts[i]) << Language::Romanian << counts[i] << QString::fromUtf8(romanian[i]);
        QTest::addRow("uk %d", counts[i]) << Language::Ukrainian << counts[i] << QString::fromUtf8(ukrainian[i]);
    }
}

// The number is written in digits, which the voice says as words in the language.
void LanguagesTest::countsMeetTheirNounsByGrammar()
{
    QFETCH(Language, language);
    QFETCH(int, n);
    QFETCH(QString, steps);
    QCOMPARE(QString::fromStdString(levels::spokenCountedIn(language, TextId::ProgramSteps, n)),
             QString::number(n) + u' ' + steps);
    QCOMPARE(QString::fromStdString(levels::shownCountedIn(language, TextId::ProgramSteps, n)),
             QString::number(n) + u' ' + steps);
}

void LanguagesTest::aMinimumOfOneIsSingular_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("printed");  // the printed page's line for a maze of one turn
    QTest::addColumn<QString>("said");     // the praise's last words, said after "with only"
    QTest::newRow("it") << Language::Italian << "Si esce con 1 rotazione." << "1 rotazione.";
    QTest::newRow("en") << Language::English << "The way out takes 1 turn." << "1 turn!";
    QTest::newRow("es") << Language::Spanish << "Se sale con 1 giro." << "1 giro! ¡Inténtalo!";
    QTest::newRow("fr") << Language::French << "On sort avec 1 rotation." << "1 rotation !";
    QTest::newRow("de") << Language::German << "Hinaus geht es mit 1 Drehung." << "1 Drehung!";
    QTest::newRow("ro") << Language::Romanian << "Se iese cu 1 rotire." << "1 rotire! Încearcă!";
    QTest::newRow("sq") << Language::Albanian << "Dilet me 1 rrotullim." << "1 rrotullim!";
    QTest::newRow("uk") << Language::Ukrainian << "Вийти можна за 1 поворот." << "1 поворот! Спробуй!";
}

void LanguagesTest::aMinimumOfOneIsSingular()
{
    QFETCH(Language, language);
    QFETCH(QString, printed);
    QFETCH(QString, said);
    QCOMPARE(QString::fromStdString(levels::shownCountedIn(language, TextId::PrintTarget, 1)), printed);
    QCOMPARE(QString::fromStdString(levels::spokenCountedIn(language, TextId::PraiseAnyMazeEnd, 1)), said);
    QVERIFY(QString::fromStdString(levels::shownCountedIn(language, TextId::PraiseAnyMaze, 1)).contains(said.left(said.indexOf(u'!') < 0 ? said.size() - 1 : said.indexOf(u'!'))));
}

// No shown text is the Italian one copied by mistake: every language writes each text its own way.
void LanguagesTest::nothingIsLeftInItalian()
{
    QFETCH(Language, language);
    for (std::size_t i = 0; i < levels::textCount; ++i) {
        const TextId id = idAt(i);
        QVERIFY2(shownText(language, id) != shownText(Language::Italian, id), qPrintable(shownText(language, id)));
    }
}

// Arci, Tappo, Gigia, Brumilla and GIROSFERA keep their letters in every language, wherever the
// Italian text names them.
void LanguagesTest::namesStayAsTheyAre()
{
    QFETCH(Language, language);
    for (std::size_t i = 0; i < levels::textCount; ++i) {
        const QString italian = shownText(Language::Italian, idAt(i));
        const QString other = shownText(language, idAt(i));
        for (const char *name : {"Arci", "Tappo", "Gigia", "Brumilla", "GIROSFERA"})
            if (italian.contains(QLatin1String(name), Qt::CaseInsensitive))
                QVERIFY2(other.contains(QLatin1String(name), Qt::CaseInsensitive), qPrintable(QLatin1String(name) + QStringLiteral(": ") + other));
    }
}

void LanguagesTest::spokenFormsAreWordsTheVoiceReads_data()
{
    QTest::addColumn<Language>("language");
    for (std::size_t i = 0; i < levels::languageCount; ++i)
        QTest::newRow(levels::info(languageAt(i)).code) << languageAt(i);
}

// What a voice would read out as letters or symbols: words in capitals, doubled marks, digits
// (numbers are written as words), brackets and signs, "mouse" outside English, and in the
// Ukrainian voice any Latin letter.
void LanguagesTest::spokenFormsAreWordsTheVoiceReads()
{
    QFETCH(Language, language);
    QString pattern = QStringLiteral("\\b\\p{Lu}{2,}\\b|!!|[0-9()+%/=_*]");
    if (language != Language::English)
        pattern += QStringLiteral("|\\bmouse\\b");
    if (language == Language::Ukrainian)
        pattern += QStringLiteral("|[A-Za-z]");
    const QRegularExpression unreadable(pattern, QRegularExpression::UseUnicodePropertiesOption);
    for (const levels::Text &t : levels::allTexts()) {
        if (!t.spoken)
            continue;
        QStringList spoken;
        if (QByteArray(t.spoken).contains("%n")) {
            // The number, in digits, is said by the voice as a word: every form without it.
            for (int n : {0, 1, 2, 3, 5, 11, 21, 22, 101})
                spoken << QString::fromStdString(levels::spokenCountedIn(language, t.id, n)).remove(QString::number(n));
        } else {
            spoken << QString::fromUtf8(levels::spokenIn(language, t.id));
        }
        for (const QString &s : std::as_const(spoken)) {
            QVERIFY2(!s.trimmed().isEmpty(), qPrintable(QString::number(int(t.id))));
            QVERIFY2(!unreadable.match(s).hasMatch(), qPrintable(s));
        }
    }
}

void LanguagesTest::italianIsShownAgainAfterAnotherLanguage()
{
    levels::setLanguage(Language::German);
    QCOMPARE(QString::fromUtf8(levels::shown(TextId::Reset)), QStringLiteral("NOCHMAL"));
    QCOMPARE(QString::fromUtf8(levels::spoken(TextId::OffBoard)), QStringLiteral("Bleib auf der Tafel!"));
    levels::setLanguage(Language::Italian);
    QCOMPARE(QString::fromUtf8(levels::shown(TextId::Reset)), QStringLiteral("AGGIORNA"));
    QCOMPARE(QString::fromUtf8(levels::spoken(TextId::OffBoard)), QStringLiteral("Non uscire dalla lavagna!"));
    QCOMPARE(QString::fromUtf8(levels::shown(TextId::MustTurnSeven)), QStringLiteral("qui devi ruotare!7!"));
}

QTEST_APPLESS_MAIN(LanguagesTest)
#include "tst_languages.moc"
