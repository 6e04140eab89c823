#include <algorithm>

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

// A row of the plural table where the window and the voice write the count alike: "n words".
void addSteps(const char *code, Language language, int n, const QString &words)
{
    const QString steps = QString::number(n) + u' ' + words;
    QTest::addRow("%s %d", code, n) << language << n << steps << steps;
}

// Every form of a spoken text as the voice gets it, a count's digits taken out (the voice says them
// as a number): the text itself, or its plural form for each count of the plural table.
QStringList spokenForms(Language language, const levels::Text &t)
{
    QStringList forms;
    if (QByteArray(t.spoken).contains("%n")) {
        for (int n : {0, 1, 2, 3, 5, 11, 21, 22, 101, 103})
            forms << QString::fromStdString(levels::spokenCountedIn(language, t.id, n)).remove(QString::number(n));
    } else {
        forms << QString::fromUtf8(levels::spokenIn(language, t.id));
    }
    return forms;
}

bool isArabicLetter(QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; }
bool isArabicMark(QChar c) { return (c.unicode() >= 0x064B && c.unicode() <= 0x0652) || c.unicode() == 0x0670; }

// The first Arabic word of a text with a letter that is said as a consonant and has no vowel mark
// (fatha, damma, kasra, tanwin, the small alef) nor sukun after it, a shadda alone not being
// enough; empty where there is none. Read without a mark: alef, alef madda and alef maqsura (a long
// a or a hamzat al-wasl), teh marbuta (said at a pause), waw after a damma and yeh after a kasra
// (long u and i), and the lam of "al" that the next letter's shadda swallows (a sun letter).
QString firstUnvowelledWord(const QString &text)
{
    const auto marksAfter = [&](qsizetype i) {
        QString marks;
        for (qsizetype k = i + 1; k < text.size() && (isArabicMark(text[k]) || text[k].unicode() == 0x0640); ++k)
            marks += text[k];
        return marks;
    };
    QString previousMarks;
    QChar previous;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isArabicMark(c) || c.unicode() == 0x0640)
            continue;
        if (!isArabicLetter(c)) {
            previous = QChar();
            previousMarks.clear();
            continue;
        }
        const QString marks = marksAfter(i);
        const bool voiced = std::any_of(marks.begin(), marks.end(), [](QChar m) { return m.unicode() != 0x0651 && m.unicode() != 0x0640; });
        bool bare = false;
        switch (c.unicode()) {
        case 0x0627: case 0x0622: case 0x0649: case 0x0629: break;  // alef, alef madda, alef maqsura, teh marbuta
        case 0x0648: bare = !voiced && !previousMarks.contains(QChar(0x064F)); break;  // waw
        case 0x064A: bare = !voiced && !previousMarks.contains(QChar(0x0650)); break;  // yeh
        case 0x0644: {  // lam: silent in "al" before the letter it doubles
            qsizetype next = i + 1;
            while (next < text.size() && isArabicMark(text[next]))
                ++next;
            const bool article = previous.unicode() == 0x0627 && previousMarks.isEmpty();
            const bool doubled = next < text.size() && isArabicLetter(text[next]) && marksAfter(next).contains(QChar(0x0651));
            bare = !voiced && !(article && doubled);
            break;
        }
        default: bare = !voiced;
        }
        if (bare) {
            qsizetype from = i, to = i;
            while (from > 0 && (isArabicLetter(text[from - 1]) || isArabicMark(text[from - 1])))
                --from;
            while (to < text.size() && (isArabicLetter(text[to]) || isArabicMark(text[to]) || text[to].unicode() == 0x0640))
                ++to;
            return text.mid(from, to - from);
        }
        previous = c;
        previousMarks = marks;
    }
    return QString();
}

// Whether a text is pinyin as espeak-ng's Mandarin voice reads it: words made of pinyin syllables
// (an initial, a final, its tone as a mark on a vowel or none for the neutral tone, an apostrophe
// between syllables where one is needed), spaces and ASCII punctuation. No Chinese character, no
// tone digit (a digit is a count the voice says as a number), no letter that pinyin lacks.
bool isPinyin(const QString &text)
{
    static const QString marked = QStringLiteral("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ");
    static const QString plain = QStringLiteral("aaaaeeeeiiiioooouuuuüüüü");
    QString bare = text.toLower();
    for (qsizetype i = 0; i < bare.size(); ++i)
        if (const qsizetype k = marked.indexOf(bare[i]); k >= 0)
            bare[i] = plain[k];
    static const QRegularExpression syllables(QStringLiteral(
        "^(?:(?:zh|ch|sh|[bpmfdtnlgkhjqxrzcsyw])?(?:iang|iong|uang|ueng|ang|eng|ing|ong|uai|uan|ian|iao|üan|ai|ei|ao|ou|an|"
        "en|in|un|ün|ia|ie|iu|ua|uo|ui|üe|ue|er|a|o|e|i|u|ü)'?)+$"));
    static const QRegularExpression between(QStringLiteral("[ ,.!?:;\\-]+"));
    const QStringList words = bare.split(between, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    return std::all_of(words.begin(), words.end(), [](const QString &w) { return syllables.match(w).hasMatch() && !w.endsWith(u'\''); });
}

// Every language, one row each.
void everyLanguageRows()
{
    QTest::addColumn<Language>("language");
    for (std::size_t i = 0; i < levels::languageCount; ++i)
        QTest::newRow(levels::info(languageAt(i)).code) << languageAt(i);
}

// A spoken form without the words it gives in espeak-ng's phonemes, [[...]]: ASCII letters and
// the marks of stress, length and syllables.
QString withoutPhonemes(const QString &spoken)
{
    static const QRegularExpression phonemes(QStringLiteral("\\[\\[[A-Za-z@';:,-]+\\]\\]"));
    return QString(spoken).remove(phonemes);
}

// A text's words in lower case, with their marks (Arabic's vowels).
QStringList wordsOf(const QString &text)
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}\\p{M}]+"), QRegularExpression::UseUnicodePropertiesOption);
    return withoutPhonemes(text).toLower().split(notLetters, Qt::SkipEmptyParts);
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
    void namesAreWrittenInTheLanguagesScript_data();
    void namesAreWrittenInTheLanguagesScript();
    void quitIsNotTheWordForTheExit_data();
    void quitIsNotTheWordForTheExit();
    void spokenFormsAreWordsTheVoiceReads_data();
    void spokenFormsAreWordsTheVoiceReads();
    void theVowelCheckFindsBareLetters_data();
    void theVowelCheckFindsBareLetters();
    void arabicIsSpokenFullyVowelled();
    void thePinyinCheckFindsOtherWriting_data();
    void thePinyinCheckFindsOtherWriting();
    void chineseIsSpokenFromPinyin();
    void italianIsShownAgainAfterAnotherLanguage();
};

void LanguagesTest::eachLanguageIsNamedInItself_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("voice");  // espeak-ng's
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");  // the name as the voice reads it
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Italian") << "it" << "it" << "Italiano" << "Italiano" << false;
    QTest::newRow("English") << "en" << "en" << "English" << "English" << false;
    QTest::newRow("Spanish") << "es" << "es" << "Español" << "Español" << false;
    QTest::newRow("French") << "fr" << "fr" << "Français" << "Français" << false;
    QTest::newRow("German") << "de" << "de" << "Deutsch" << "Deutsch" << false;
    QTest::newRow("Romanian") << "ro" << "ro" << "Română" << "Română" << false;
    QTest::newRow("Albanian") << "sq" << "sq" << "Shqip" << "Shqip" << false;
    QTest::newRow("Ukrainian") << "uk" << "uk" << "Українська" << "Українська" << false;
    QTest::newRow("Arabic") << "ar" << "ar" << "العربية" << "الْعَرَبِيَّةُ" << true;
    // Mandarin read from pinyin: espeak-ng's plain cmn voice reads Latin letters as English.
    QTest::newRow("Chinese") << "zh" << "cmn-latn-pinyin" << "中文" << "Zhōngwén" << false;
}

void LanguagesTest::eachLanguageIsNamedInItself()
{
    QFETCH(QString, code);
    QFETCH(QString, voice);
    QFETCH(QString, name);
    QFETCH(QString, said);
    QFETCH(bool, rightToLeft);
    const std::optional<Language> language = levels::languageOfCode(code.toStdString());
    QVERIFY(language);
    QCOMPARE(QString::fromLatin1(levels::info(*language).code), code);
    QCOMPARE(QString::fromLatin1(levels::info(*language).voice), voice);
    QCOMPARE(QString::fromUtf8(levels::info(*language).name), name);
    QCOMPARE(shownText(*language, TextId::LanguageName), name);
    QCOMPARE(QString::fromUtf8(levels::spokenIn(*language, TextId::LanguageName)), said);
    QCOMPARE(levels::info(*language).rightToLeft, rightToLeft);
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
    const int forms[] = {2, 2, 2, 2, 2, 3, 2, 3, 6, 1};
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
    QTest::addColumn<QString>("shown");   // a run of n steps, as the window writes it
    QTest::addColumn<QString>("spoken");  // and as the program is read aloud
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
            addSteps(levels::info(l.language).code, l.language, n, QString::fromUtf8(n == 1 ? l.one : l.other));
    // French "pas" is the same in both numbers.
    for (int n : counts)
        addSteps("fr", Language::French, n, QStringLiteral("pas en avant"));
    // Romanian: from 20 on, "de" comes before the noun, but not where the last two digits are 01-19.
    const char *romanian[] = {"pași înainte", "pas înainte", "pași înainte", "pași înainte", "pași înainte",
                              "pași înainte", "de pași înainte", "de pași înainte", "pași înainte"};
    // Ukrainian: крок after 1, 21, 101 (but not 11); кроки after 2-4, 22-24; кроків after 0, 5-20.
    const char *ukrainian[] = {"кроків уперед", "крок уперед", "кроки вперед", "кроки вперед", "кроків уперед",
                               "кроків уперед", "крок уперед", "кроки вперед", "крок уперед"};
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        addSteps("ro", Language::Romanian, counts[i], QString::fromUtf8(romanian[i]));
        addSteps("uk", Language::Ukrainian, counts[i], QString::fromUtf8(ukrainian[i]));
    }
    // Arabic, written: 1 and 2 by the noun itself (one step, a pair of steps) without the digit,
    // 3 to 10 with the plural, 11 and up with the singular, and the last two digits decide again
    // above 100 (103 is as 3). Said, the count other than 1 and 2 comes after the noun as the number
    // of them, where the voice's reading of the digits agrees with any noun.
    const struct {
        int n;
        const char *shown;
        const char *spoken;
    } arabic[] = {
        {0, "0 خطوة", "خُطُوَاتٌ عَدَدُهَا 0"},     {1, "خطوة واحدة", "خُطْوَةٌ وَاحِدَةٌ"},
        {2, "خطوتان", "خُطْوَتَانِ"},              {3, "3 خطوات", "خُطُوَاتٌ عَدَدُهَا 3"},
        {5, "5 خطوات", "خُطُوَاتٌ عَدَدُهَا 5"},    {11, "11 خطوة", "خُطُوَاتٌ عَدَدُهَا 11"},
        {21, "21 خطوة", "خُطُوَاتٌ عَدَدُهَا 21"},  {22, "22 خطوة", "خُطُوَاتٌ عَدَدُهَا 22"},
        {101, "101 خطوة", "خُطُوَاتٌ عَدَدُهَا 101"}, {103, "103 خطوات", "خُطُوَاتٌ عَدَدُهَا 103"},
    };
    for (const auto &a : arabic)
        QTest::addRow("ar %d", a.n) << Language::Arabic << a.n << QString::fromUtf8(a.shown) << QString::fromUtf8(a.spoken);
    // Chinese: one form for every count; the measure word follows the digits, in pinyin when said,
    // and two of a thing is said "liǎng", not the number's name "èr" (but 12 and 22 end in "èr").
    for (int n : counts)
        QTest::addRow("zh %d", n) << Language::Chinese << n << QString::number(n) + QString::fromUtf8("步")
                                  << (n == 2 ? QStringLiteral("liǎng") : QString::number(n)) + QString::fromUtf8(" bù");
}

// The number is written in digits, which the voice says as words in the language.
void LanguagesTest::countsMeetTheirNounsByGrammar()
{
    QFETCH(Language, language);
    QFETCH(int, n);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(levels::spokenCountedIn(language, TextId::ProgramSteps, n)), spoken);
    QCOMPARE(QString::fromStdString(levels::shownCountedIn(language, TextId::ProgramSteps, n)), shown);
}

void LanguagesTest::aMinimumOfOneIsSingular_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("printed");  // the printed page's line for a maze of one turn
    QTest::addColumn<QString>("said");     // the praise's last words, said after "with only"
    QTest::addColumn<QString>("written");  // the same words as the window shows them
    QTest::newRow("it") << Language::Italian << "Si esce con 1 rotazione." << "1 rotazione." << "1 rotazione.";
    QTest::newRow("en") << Language::English << "The way out takes 1 turn." << "1 turn!" << "1 turn!";
    QTest::newRow("es") << Language::Spanish << "Se sale con 1 giro." << "1 giro! ¡Inténtalo!" << "1 giro! ¡Inténtalo!";
    QTest::newRow("fr") << Language::French << "On sort avec 1 rotation." << "1 rotation !" << "1 rotation !";
    QTest::newRow("de") << Language::German << "Hinaus geht es mit 1 Drehung." << "1 Drehung!" << "1 Drehung!";
    QTest::newRow("ro") << Language::Romanian << "Se iese cu 1 rotire." << "1 rotire! Încearcă!" << "1 rotire! Încearcă!";
    QTest::newRow("sq") << Language::Albanian << "Dilet me 1 rrotullim." << "1 rrotullim!" << "1 rrotullim!";
    QTest::newRow("uk") << Language::Ukrainian << "Вийти можна за 1 поворот." << "1 поворот! Спробуй!" << "1 поворот! Спробуй!";
    // Arabic says one turn by the noun and "one" after it; both write their voice's words apart.
    QTest::newRow("ar") << Language::Arabic << "الخروج بدورة واحدة." << "دَوْرَةً وَاحِدَةً فَقَطْ!" << "دورة واحدة فقط!";
    QTest::newRow("zh") << Language::Chinese << "转1次就能出去。" << "1 cì jiù néng zǒu wán!" << "1次就能走完！";
}

void LanguagesTest::aMinimumOfOneIsSingular()
{
    QFETCH(Language, language);
    QFETCH(QString, printed);
    QFETCH(QString, said);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(levels::shownCountedIn(language, TextId::PrintTarget, 1)), printed);
    QCOMPARE(QString::fromStdString(levels::spokenCountedIn(language, TextId::PraiseAnyMazeEnd, 1)), said);
    const qsizetype mark = written.indexOf(QRegularExpression(QStringLiteral("[!\\x{FF01}]")));
    QVERIFY(QString::fromStdString(levels::shownCountedIn(language, TextId::PraiseAnyMaze, 1)).contains(written.left(mark < 0 ? written.size() - 1 : mark)));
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

void LanguagesTest::namesAreWrittenInTheLanguagesScript_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("names");    // Arci, Tappo, Gigia, Brumilla, as the language writes them
    QTest::addColumn<QStringList>("foreign");  // what it never writes, shown or spoken
    // Stems, where the language declines a name ("Brumillei", "Brumillas", "Брумілли").
    const QStringList latin{QStringLiteral("Arci"), QStringLiteral("Tappo"), QStringLiteral("Gigia"), QStringLiteral("Brumill")};
    for (std::size_t i = 1; i < levels::languageCount; ++i)
        if (languageAt(i) != Language::Ukrainian && languageAt(i) != Language::Arabic && languageAt(i) != Language::Chinese)
            QTest::newRow(levels::info(languageAt(i)).code) << languageAt(i) << latin << QStringList();
    QTest::newRow("uk") << Language::Ukrainian
                        << QStringList{QStringLiteral("Арчі"), QStringLiteral("Таппо"), QStringLiteral("Джидж"), QStringLiteral("Брумілл")}
                        << latin;
    // Arabic and Chinese speak in other letters (vowelled Arabic, pinyin): their shown texts only.
    QTest::newRow("ar") << Language::Arabic
                        << QStringList{QStringLiteral("أرتشي"), QStringLiteral("تابّو"), QStringLiteral("جيجا"), QStringLiteral("بروميلا")}
                        << QStringList();
    QTest::newRow("zh") << Language::Chinese
                        << QStringList{QStringLiteral("阿奇"), QStringLiteral("塔波"), QStringLiteral("吉佳"), QStringLiteral("布鲁米拉")}
                        << QStringList();
}

// The animals and Brumilla are named in the language's own letters wherever the Italian text
// names them; a language in another script says them as it shows them (the Latin ones may spell
// a name for their voice: "Broomilla"). GIROSFERA, the site's name, stays as it is written.
void LanguagesTest::namesAreWrittenInTheLanguagesScript()
{
    QFETCH(Language, language);
    QFETCH(QStringList, names);
    QFETCH(QStringList, foreign);
    const QStringList italianNames{QStringLiteral("Arci"), QStringLiteral("Tappo"), QStringLiteral("Gigia"), QStringLiteral("Brumilla")};
    for (std::size_t i = 0; i < levels::textCount; ++i) {
        const TextId id = idAt(i);
        const QString italian = shownText(Language::Italian, id);
        QStringList forms{shownText(language, id)};
        if (!foreign.isEmpty() && levels::clip(id) && !levels::isCounted(id))
            forms << withoutPhonemes(QString::fromUtf8(levels::spokenIn(language, id)));
        for (const QString &form : std::as_const(forms)) {
            for (qsizetype n = 0; n < italianNames.size(); ++n)
                if (italian.contains(italianNames[n], Qt::CaseInsensitive))
                    QVERIFY2(form.contains(names[n], Qt::CaseInsensitive), qPrintable(names[n] + QStringLiteral(": ") + form));
            for (const QString &name : std::as_const(foreign))
                QVERIFY2(!form.contains(name, Qt::CaseInsensitive), qPrintable(name + QStringLiteral(": ") + form));
            if (italian.contains(QStringLiteral("GIROSFERA")))
                QVERIFY2(form.contains(QStringLiteral("GIROSFERA")), qPrintable(form));
        }
    }
}

void LanguagesTest::quitIsNotTheWordForTheExit_data() { everyLanguageRows(); }

// The button that ends the game is never called by the word that names the maze's exit, which
// the child is sent to: not in its caption, its name shown or said, nor where it is described.
// Two words share a stem when they are the same word, or begin with the same three letters and
// the exit's word has four or more ("вихід", "виходу"; "salir", "salida"; not "quitter", "qui").
void LanguagesTest::quitIsNotTheWordForTheExit()
{
    QFETCH(Language, language);
    const auto forms = [language](TextId id) {
        QStringList f{shownText(language, id)};
        if (levels::clip(id))
            f << QString::fromUtf8(levels::spokenIn(language, id));
        return f;
    };
    QStringList quit;
    for (const TextId id : {TextId::Quit, TextId::NameQuit})
        for (const QString &f : forms(id))
            quit << wordsOf(f);
    for (const QString &f : forms(TextId::SaysQuit))
        quit << wordsOf(f.section(u':', 0, 0));
    QStringList exit;
    for (const TextId id : {TextId::ExitName, TextId::ExitDescription, TextId::BoardDescription, TextId::HandDescription,
                            TextId::SmileDescription, TextId::HandDoneDescription, TextId::InstructionsFirst,
                            TextId::InstructionsSecond, TextId::InstructionsThird, TextId::GuideTrace, TextId::OffBoard})
        for (const QString &f : forms(id))
            exit << wordsOf(f);
    QVERIFY(!quit.isEmpty() && !exit.isEmpty());
    for (const QString &q : std::as_const(quit))
        for (const QString &e : std::as_const(exit))
            QVERIFY2(q != e && (e.size() < 4 || q.left(3) != e.left(3)), qPrintable(q + QStringLiteral(" / ") + e));
}

void LanguagesTest::spokenFormsAreWordsTheVoiceReads_data() { everyLanguageRows(); }

// What a voice would read out as letters or symbols: words in capitals, doubled marks, digits
// (numbers are written as words), brackets and signs, "mouse" outside English, and in the
// Ukrainian voice any Latin letter. A word the voice would stress wrongly may be given in
// espeak-ng's phonemes, [[...]]; nothing else in square brackets.
void LanguagesTest::spokenFormsAreWordsTheVoiceReads()
{
    QFETCH(Language, language);
    QString pattern = QStringLiteral("\\b\\p{Lu}{2,}\\b|!!|[0-9()+%/=_*\\[\\]]");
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
            QVERIFY2(!unreadable.match(withoutPhonemes(s)).hasMatch(), qPrintable(s));
        }
    }
}

void LanguagesTest::theVowelCheckFindsBareLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bare");  // the word the check names, empty where every letter is vowelled
    QTest::newRow("vowelled") << "مَرْحَبًا يَا صَدِيقِي" << "";
    QTest::newRow("unvowelled") << "مَرْحَبًا يا صديقي" << "يا";
    QTest::newRow("teh marbuta at a pause") << "الْمَتَاهَةُ الثَّانِيَةُ جَدِيدَة" << "";
    QTest::newRow("a consonant bare") << "الْمَتَاهَةُ الثَّانيَةُ" << "الثَّانيَةُ";
    QTest::newRow("sun letter") << "الشَّاشَةُ" << "";
    QTest::newRow("moon letter, lam bare") << "المَتَاهَةُ" << "المَتَاهَةُ";
    QTest::newRow("shadda alone") << "زِرّ" << "زِرّ";
    QTest::newRow("long vowels") << "تَابُّو أَرْتْشِي" << "";
    QTest::newRow("waw as consonant") << "دَورَةٌ" << "دَورَةٌ";
    QTest::newRow("hamza on alef") << "أحْسَنْتَ" << "أحْسَنْتَ";
}

void LanguagesTest::theVowelCheckFindsBareLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, bare);
    QCOMPARE(firstUnvowelledWord(text), bare);
}

// espeak-ng's Arabic voice guesses the vowels that a text leaves out, often wrongly: every spoken
// form writes them all.
void LanguagesTest::arabicIsSpokenFullyVowelled()
{
    for (const levels::Text &t : levels::allTexts())
        if (t.spoken)
            for (const QString &s : spokenForms(Language::Arabic, t)) {
                QVERIFY2(s.contains(QRegularExpression(QStringLiteral("[\\x{0621}-\\x{064A}]"))), qPrintable(s));
                QVERIFY2(firstUnvowelledWord(s).isEmpty(), qPrintable(firstUnvowelledWord(s) + QStringLiteral(" in ") + s));
            }
}

void LanguagesTest::thePinyinCheckFindsOtherWriting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pinyin");
    QTest::newRow("marks") << "Nǐ hǎo, xiǎo péngyǒu!" << true;
    QTest::newRow("neutral tone and apostrophe") << "Xièxie nǐ, Tiān'ānmén." << true;
    QTest::newRow("characters") << "你好" << false;
    QTest::newRow("characters among pinyin") << "nǐ 好" << false;
    QTest::newRow("tone digits") << "ni3 hao3" << false;
    QTest::newRow("English") << "press OK" << false;
    QTest::newRow("empty") << "" << false;
}

void LanguagesTest::thePinyinCheckFindsOtherWriting()
{
    QFETCH(QString, text);
    QFETCH(bool, pinyin);
    QCOMPARE(isPinyin(text), pinyin);
}

// espeak-ng reads Chinese characters badly and pinyin well: every spoken form is pinyin.
void LanguagesTest::chineseIsSpokenFromPinyin()
{
    for (const levels::Text &t : levels::allTexts())
        if (t.spoken)
            for (const QString &s : spokenForms(Language::Chinese, t))
                QVERIFY2(isPinyin(s), qPrintable(s));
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
