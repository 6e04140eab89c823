#pragma once

#include <QRect>
#include <vector>

#include "rules/turtlesearch.h"

class QPainter;

// The picture cards of a turtle program, drawn in code: an arrow for a step (a run of steps is
// one card with its count), a turning arrow for a turn.
namespace window::cards {

inline constexpr int height = 24;
inline constexpr int gap = 3;

struct Card {
    rules::Move move = rules::Move::Forward;
    int count = 1;  // steps in a run
    friend bool operator==(const Card &, const Card &) = default;
};

// The cards of a program, runs of steps grouped.
std::vector<Card> of(const std::vector<rules::Move> &moves);
int width(const Card &card);

// The end's cards show both turns alike; the plan mode's are coloured as classroom cards are:
// forward green, turn left yellow, turn right red.
enum class Colours { End, Classroom };
// A card of more than one command shows its count beside its arrow.
void paint(QPainter &p, const Card &card, QRect at, Colours colours = Colours::End);
// A small turn card, as the tally of the end shows them.
void paintTurnMark(QPainter &p, QRect at);

}  // namespace window::cards
