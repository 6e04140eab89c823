/*
 * Looks up the game's words by identifier, in the current language or a given one. The Italian
 * table is the source: its text is the key by which the installed Catalogue is asked, and what is
 * returned when the catalogue has no answer. Plain texts are kept per language in words after the
 * first request, while counted ones are asked for each time because their form depends on the
 * number. setCatalogue drops everything kept.
 */
#include "levels/texts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace levels {

std::span<const Text> italianTexts();  // texts_it.cpp

namespace {

// Built from the same list as the Language enum, so a language's value is its index here. The
// macro puts the fields in LanguageInfo's order, which differs from the list's.
constexpr LanguageInfo infos[] = {
#define LABIRINTI_LANGUAGE(name, code, voice, rightToLeft, ownName) {code, voice, ownName, rightToLeft},
#include "levels/languages.inc"
#undef LABIRINTI_LANGUAGE
};
static_assert(std::size(infos) == languageCount);

Language current = Language::Italian;
// Borrowed, never deleted here: it must outlive its use, or be replaced through setCatalogue
// first.
Catalogue *catalogue = nullptr;

// Each language's words, read from its catalogue once, on first use.
struct Words {
    std::array<std::optional<std::string>, textCount> shown;
    std::array<std::optional<std::string>, textCount> spoken;
    // Tells a text not yet asked for from one the catalogue lacks; both have an empty optional.
    std::array<bool, textCount> shownRead{};
    std::array<bool, textCount> spokenRead{};
};
std::array<std::unique_ptr<Words>, languageCount> words;

// Uses the identifier as the row's index, so the Italian table must have every id in its own
// place. An index past the end stops the program.
const Text &entry(TextId id)
{
    const auto i = static_cast<std::size_t>(id);
    const std::span<const Text> rows = italianTexts();
    if (i >= rows.size()) {
        std::fprintf(stderr, "levels: no text %zu\n", i);
        std::abort();
    }
    return rows[i];
}

Words &wordsOf(Language language)
{
    auto &w = words[static_cast<std::size_t>(language)];
    if (!w)
        w = std::make_unique<Words>();
    return *w;
}

// The catalogue's word for a source, read once; nullptr where the catalogue lacks it.
const char *translated(Language language, TextId id, bool spoken)
{
    const Text &source = entry(id);
    const char *text = spoken ? source.spoken : source.shown;
    // Plain Italian texts come straight from the source table; only counted ones go through the
    // catalogue in Italian.
    if (!text || !catalogue || language == Language::Italian)
        return nullptr;
    Words &w = wordsOf(language);
    const auto i = static_cast<std::size_t>(id);
    auto &read = spoken ? w.spokenRead[i] : w.shownRead[i];
    auto &word = spoken ? w.spoken[i] : w.shown[i];
    // A miss is remembered too, so the catalogue is asked once for each text and form.
    if (!read) {
        read = true;
        // A negative n asks for a text that isn't counted.
        word = catalogue->translate(language, spoken ? "spoken" : "shown", text, spoken ? source.clip : nullptr, -1);
    }
    // The pointer leads into the kept words and holds until the next setCatalogue; changing the
    // language leaves it valid.
    return word ? word->c_str() : nullptr;
}

// Tries the language's plural form, then the Italian one for the same n, and last the source text,
// which has a single form whatever n is.
std::string counted(Language language, TextId id, int n, bool spoken)
{
    const Text &source = entry(id);
    // A text never spoken is said as it is shown.
    const bool asSpoken = spoken && source.spoken;
    const char *text = asSpoken ? source.spoken : source.shown;
    const auto form = [&](Language in) {
        return catalogue ? catalogue->translate(in, asSpoken ? "spoken" : "shown", text, asSpoken ? source.clip : nullptr, n)
                         : std::nullopt;
    };
    std::optional<std::string> found = form(language);
    if (!found && language != Language::Italian)
        found = form(Language::Italian);
    std::string out = found ? *found : std::string(text);
    // Mandarin counts two of a thing "liǎng", where its voice reads the digit as "èr", the number.
    const bool two = asSpoken && language == Language::Chinese && n == 2;
    const std::string digits = two ? std::string("liǎng") : std::to_string(n);
    // Every %n is filled in, and the search resumes after the inserted digits.
    for (std::size_t at = out.find("%n"); at != std::string::npos; at = out.find("%n", at + digits.size()))
        out.replace(at, 2, digits);
    return out;
}

}  // namespace

const LanguageInfo &info(Language language) { return infos[static_cast<std::size_t>(language)]; }
void setLanguage(Language language) { current = language; }
// The kept words came from the former catalogue, so they go with it, and with them the pointers
// shown() and spoken() gave out from them.
void setCatalogue(Catalogue *c)
{
    catalogue = c;
    for (auto &w : words)
        w.reset();
}

std::optional<Language> languageOfCode(std::string_view code)
{
    // Only the code asked for is lowered, so the list's codes must be in lower case to be found:
    // "EN" matches "en".
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < languageCount; ++i) {
        const std::string_view own = infos[i].code;
        if (code.size() == own.size() && std::equal(code.begin(), code.end(), own.begin(),
                                                    [&](char a, char b) { return lower(a) == b; }))
            return static_cast<Language>(i);
    }
    return std::nullopt;
}
std::string languageCodes()
{
    std::string codes;
    for (const LanguageInfo &i : infos)
        codes += (codes.empty() ? "" : " ") + std::string(i.code);
    return codes;
}
Language language() { return current; }

const char *shown(TextId id) { return shown(current, id); }
const char *shown(Language language, TextId id)
{
    const char *t = translated(language, id, false);
    return t ? t : entry(id).shown;
}
// Unlike shown(), lets the caller see that a translation is missing instead of covering it with
// the Italian.
const char *shownIn(Language language, TextId id)
{
    const char *italian = entry(id).shown;
    if (language == Language::Italian)
        return italian;
    return translated(language, id, false);
}
const char *spoken(TextId id) { return spokenIn(current, id); }
const char *spokenIn(Language language, TextId id)
{
    const char *t = translated(language, id, true);
    // For a text never spoken both are null, so the caller gets nullptr in every language.
    return t ? t : entry(id).spoken;
}
const char *clip(TextId id) { return entry(id).clip; }

std::string shownCounted(TextId id, int n) { return counted(current, id, n, false); }
std::string shownCountedIn(Language language, TextId id, int n) { return counted(language, id, n, false); }
std::string spokenCounted(TextId id, int n) { return counted(current, id, n, true); }
std::string spokenCountedIn(Language language, TextId id, int n) { return counted(language, id, n, true); }
// Judged by the Italian source alone, so the answer doesn't change with the language.
bool isCounted(TextId id) { return std::strstr(entry(id).shown, "%n") != nullptr; }

std::span<const Text> allTexts() { return italianTexts(); }

}  // namespace levels
