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

void paint(QPainter &p, const Card &card, QRect at);
// A small turn card, as the tally of the end shows them.
void paintTurnMark(QPainter &p, QRect at);

}  // namespace window::cards
