#include "levels/texts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "levels/textcolumns.h"

namespace levels {
namespace {

Language current = Language::Italian;

const TextColumn &column(Language language)
{
    switch (language) {
    case Language::Italian: break;
    case Language::English: return english;
    case Language::Spanish: return spanish;
    case Language::French: return french;
    case Language::German: return german;
    case Language::Romanian: return romanian;
    case Language::Albanian: return albanian;
    case Language::Ukrainian: return ukrainian;
    }
    return italian;
}

const Text *row(Language language, TextId id)
{
    const std::span<const Text> rows = column(language).rows;
    if (language == Language::Italian) {
        const auto i = static_cast<std::size_t>(id);
        return i < rows.size() ? &rows[i] : nullptr;
    }
    for (const Text &t : rows)
        if (t.id == id)
            return &t;
    return nullptr;
}

const Text &entry(TextId id)
{
    const Text *t = row(Language::Italian, id);
    if (!t) {
        std::fprintf(stderr, "levels: no text %zu\n", static_cast<std::size_t>(id));
        std::abort();
    }
    return *t;
}

// The language set's row, else the Italian one.
const Text &inCurrent(TextId id)
{
    const Text &it = entry(id);
    if (current == Language::Italian)
        return it;
    const Text *t = row(current, id);
    return t && t->shown ? *t : it;
}

}  // namespace

const LanguageInfo &info(Language language) { return column(language).info; }
void setLanguage(Language language) { current = language; }

std::optional<Language> languageOfCode(std::string_view code)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < languageCount; ++i) {
        const std::string_view own = info(static_cast<Language>(i)).code;
        if (code.size() == own.size() && std::equal(code.begin(), code.end(), own.begin(),
                                                    [&](char a, char b) { return lower(a) == b; }))
            return static_cast<Language>(i);
    }
    return std::nullopt;
}
Language language() { return current; }

const char *shown(TextId id) { return inCurrent(id).shown; }
const char *shownIn(Language language, TextId id)
{
    entry(id);
    const Text *t = row(language, id);
    return t ? t->shown : nullptr;
}
const char *spoken(TextId id) { return spokenIn(current, id); }
const char *spokenIn(Language language, TextId id)
{
    const Text *t = row(language, id);
    return t && t->spoken ? t->spoken : entry(id).spoken;
}
const char *clip(TextId id) { return entry(id).clip; }

std::span<const Text> allTexts(Language language) { return column(language).rows; }

}  // namespace levels
