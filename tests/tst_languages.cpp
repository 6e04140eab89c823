#include <QRegularExpression>
#include <QTest>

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

// The columns of the text table other than the game's own: complete, in the language, with the
// names kept and spoken forms the voice reads as words.
class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void eachLanguageIsNamedInItself_data();
    void eachLanguageIsNamedInItself();
    void everyIdHasEveryLanguage_data() { otherLanguageRows(); }
    void everyIdHasEveryLanguage();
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
    QCOMPARE(levels::allTexts(language).size(), levels::textCount);
    for (std::size_t i = 0; i < levels::textCount; ++i) {
        const TextId id = idAt(i);
        const QByteArray where = QByteArray::number(qulonglong(i));
        QVERIFY2(levels::shownIn(language, id) && *levels::shownIn(language, id), where);
        // Spoken where Italian is spoken, from the language's own row, not the Italian fallback.
        const levels::Text &row = levels::allTexts(language)[i];
        QCOMPARE(row.id, id);
        QVERIFY2((row.spoken != nullptr) == (levels::clip(id) != nullptr), where);
        QVERIFY2(!row.clip, where);  // the clip names are the Italian column's
    }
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
    for (const levels::Text &t : levels::allTexts(language)) {
        if (!t.spoken)
            continue;
        const QString spoken = QString::fromUtf8(t.spoken);
        QVERIFY2(!spoken.isEmpty(), qPrintable(QString::number(int(t.id))));
        QVERIFY2(!unreadable.match(spoken).hasMatch(), t.spoken);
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
