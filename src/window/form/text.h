#pragma once

#include <QString>

#include "levels/leveldefinition.h"
#include "levels/texts.h"

namespace window {

// The text the window shows for an identifier.
inline QString text(levels::TextId id)
{
    return QString::fromUtf8(levels::shown(id));
}

// The text as a maze shows it: %1 is its target in the praise, its name in the captions.
inline QString levelText(const levels::LevelDefinition &level, levels::TextId id)
{
    const QString filler = id == levels::TextId::PraiseAnyMaze ? QString::number(level.rotazioniObiettivo)
                                                               : QString::fromUtf8(level.mazeLabel.data());
    return text(id).replace(QLatin1String("%1"), filler);
}

}  // namespace window
