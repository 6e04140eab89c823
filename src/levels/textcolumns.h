#pragma once

// The columns of the text table, one file each (texts_it.cpp, ...); only texts.cpp reads them.

#include <span>

#include "levels/texts.h"

namespace levels {

struct TextColumn {
    LanguageInfo info;
    std::span<const Text> rows;  // in the order of TextId; a language may lack some
};

// Rows in the order of TextId, each id at most once; `complete`: every id, at its own index.
constexpr bool inTextOrder(std::span<const Text> rows, bool complete)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (complete && static_cast<std::size_t>(rows[i].id) != i)
            return false;
        if (i > 0 && rows[i].id <= rows[i - 1].id)
            return false;
    }
    return !complete || rows.size() == textCount;
}

extern const TextColumn italian;
extern const TextColumn english;
extern const TextColumn spanish;
extern const TextColumn french;
extern const TextColumn german;
extern const TextColumn romanian;
extern const TextColumn albanian;
extern const TextColumn ukrainian;

}  // namespace levels
