#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <vector>

#include "levels/leveldefinition.h"
#include "levels/texts.h"
#include "platform/outputfile.h"
#include "rules/turtlesearch.h"

// Pages for the classroom, as PDF bytes, in the language set (levels::setLanguage): the maze with
// the turtle's steps, a sheet of cards to cut out, a floor mat over numbered A4 pages, and a
// child's program beside its maze.
namespace window::print {

// The turtle's places on the board: the pen's start and every step of 20 pixels from it, in the
// columns and rows that have a place off the walls. Columns count from the left, rows from the
// top, both from 1.
struct StepGrid {
    QPointF first;  // the place of column 1, row 1, in board pixels
    int columns = 0, rows = 0;
    QPointF place(int column, int row) const;
};
StepGrid stepGrid(const levels::LevelDefinition &level);

// One A4 page for paper exercises: the maze's name and fewest turns, its walls in black, a light
// dot on each of the turtle's places, the animal at the start and the smiling face at the exit,
// grey; no route, no colour.
QByteArray mazePage(const levels::LevelDefinition &level);

// One A4 page of cards in the classroom's colours, forward green, turn left yellow, turn right
// red, each with its word, and dashed lines to cut along.
QByteArray cardSheet();

// A floor robot's step, on the floor mat.
inline constexpr double matStepMillimetres = 150;

// Columns or rows of the step grid, first and last, from 1.
struct Span {
    int first = 1, last = 1;
    int count() const { return last - first + 1; }
    friend bool operator==(Span, Span) = default;
};

// How a floor mat of these steps lies over A4 pages: one tile of it on each page, in the
// orientation that needs fewer pages.
struct MatPlan {
    int pagesAcross = 0, pagesDown = 0;
    bool landscape = false;
    int pages() const { return pagesAcross * pagesDown; }
    double widthMillimetres = 0, heightMillimetres = 0;
};
MatPlan matPlan(Span columns, Span rows);

// The floor mat: those columns and rows of the maze at matStepMillimetres a step, one square a
// place, tiled over numbered A4 pages with marks at the tiles' corners and the neighbours' page
// numbers along the edges that meet them. The spans must lie within stepGrid(level).
QByteArray floorMat(const levels::LevelDefinition &level, Span columns, Span rows);

// The child's program as cards, in the classroom's colours, beside its maze (as on mazePage).
QByteArray programPage(const levels::LevelDefinition &level, const std::vector<rules::Move> &program);

// Why a file was not written, in a language.
QString whyNotWritten(const platform::WriteFailure &failure, levels::Language language);

}  // namespace window::print
