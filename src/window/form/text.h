#pragma once

#include <QLocale>
#include <QString>

#include "levels/leveldefinition.h"
#include "levels/texts.h"

namespace window {

// The text the window shows for an identifier.
inline QString text(levels::TextId id)
{
    return QString::fromUtf8(levels::shown(id));
}

// The text as a maze shows it: its target in the praise (a counted text), its name (%1) in the
// captions.
// A counted text in the plural form for n.
inline QString countedText(levels::TextId id, int n)
{
    return QString::fromStdString(levels::shownCounted(id, n));
}

// The locale that writes the set language's numbers and dates: its own, but Arabic as Morocco
// writes it, in the digits 0 to 9 that the counts use in every language.
inline QLocale textLocale()
{
    if (levels::language() == levels::Language::Arabic)
        return QLocale(QLocale::Arabic, QLocale::Morocco);
    return QLocale(QString::fromLatin1(levels::info(levels::language()).code));
}

inline QString levelText(const levels::LevelDefinition &level, levels::TextId id)
{
    if (levels::isCounted(id))
        return QString::fromStdString(levels::shownCounted(id, level.rotazioniObiettivo));
    return text(id).replace(QLatin1String("%1"), QString::fromUtf8(level.mazeLabel.data()));
}

}  // namespace window
