#pragma once

#include <QString>

#include "levels/texts.h"

namespace window {

// The text the window shows for an identifier.
inline QString text(levels::TextId id)
{
    return QString::fromUtf8(levels::shown(id));
}

}  // namespace window
