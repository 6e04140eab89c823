#pragma once

#include <QStringList>
#include <initializer_list>

#include "levels/texts.h"

namespace window {

// What the voice says in one go: its clips in order, numbers as decimal items, a counted text as
// its words for its number ("=" and the text: a clip of no recording), and how long a grown-up
// takes to say it, for a loudspeaker that cannot tell when speech ends.
struct Utterance {
    QStringList clips;
    int millis = 0;

    Utterance() = default;
    Utterance(std::initializer_list<levels::TextId> ids)
    {
        for (levels::TextId id : ids)
            add(id);
    }
    Utterance &add(levels::TextId id);
    Utterance &add(int number);
    // A counted text, in the plural form for its number.
    Utterance &add(levels::TextId id, int number);
    bool isEmpty() const { return clips.isEmpty(); }
    friend bool operator==(const Utterance &, const Utterance &) = default;
};

}  // namespace window
