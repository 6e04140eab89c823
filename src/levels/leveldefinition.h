#pragma once

// The constant data in which the three mazes differ. Plain values: no widget, no toolkit type.

#include <array>
#include <cstdint>
#include <span>

#include "levels/animals.h"
#include "levels/texts.h"

namespace levels {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct PointF {
    float x = 0, y = 0;
    friend constexpr bool operator==(PointF, PointF) = default;
};

// Edges are single precision as the controls hold them; right and bottom are the float sums.
struct RectF {
    float left = 0, top = 0, width = 0, height = 0;
    constexpr float right() const { return left + width; }
    constexpr float bottom() const { return top + height; }
};

struct Segment {
    PointF from, to;
};

// One wall: the label named "Label" + index, inside the board, in board pixels.
struct Wall {
    int index = 0;
    float left = 0, top = 0, width = 0, height = 0;
    constexpr RectF rect() const { return {left, top, width, height}; }
};

inline constexpr int wallCount = 24;
using Walls = std::array<Wall, wallCount>;

// Where the four heading markers (and so the pen) start: the bottom-right rule computes
// board size - marker size - 30 on each axis; a fixed point is given as it is.
struct MarkerStart {
    enum class Rule { BottomRight, FixedPoint };
    Rule rule = Rule::BottomRight;
    PointF fixed;
};

struct Destination {
    int level = 0;
    TextId caption = TextId::LevelFirst;
};

enum class Background { Meadow, Sand, Parchment };

// Window-pixel positions of the controls outside the board that differ per level.
struct Layout {
    float buttonColumnLeft = 0;  // Command3, Command2, cmdGomma, cmdFine
    float boardLeft = 0;         // Picture1; its top is common
    RectF title;                 // lblTitolo
    PointF patience;             // lblPazienza
    PointF counterCaption;       // lblNumero
    PointF counter;              // lblConta
    PointF label26;
    PointF site;                 // lblSito
    PointF imgNo;
    float gommaFinePoints = 8.25f;  // font size of AGGIORNA and ESCI
};

struct LevelDefinition {
    int numeroLivello = 0;
    const char *windowName = "";  // frmlab2, frmlab3, frmlab1
    TextId nomeLivello = TextId::LevelFirst;  // "Primo labirinto", ...
    TextId didascaliaInizio = TextId::CaptionFirst;  // the caption before " - di " and the authors' credit
    TextId titoloIniziale = TextId::InstructionsFirst;
    TextId titoloAggiorna = TextId::InstructionsFirst;
    TextId testoBravissimo = TextId::PraiseFirst;
    int rotazioniObiettivo = 0;
    Rgb coloreMuri;
    Rgb coloreTraccia;
    Walls muri{};
    RectF zonaUscita;
    PointF manoInizio, manoAggiorna, manoDopoUrto, manoFuoriLavagna;
    PointF tartaInizio, tartaAggiorna;
    PointF faccinaUscita;
    MarkerStart marcatoriInizio;
    RectF barraPazienza;  // window pixels
    std::array<Segment, 3> cornicePazienza{};  // Line1 left, Line2 right, Line3 bottom
    Destination destinoCommand3, destinoCommand2;
    Layout impaginazione;
    Background sfondoLavagna = Background::Meadow;
    Animal immagineAnimale = Animal::Dog;  // its picture and names are in the animals' table
    // The name after "Labirinto " in a new maze's captions (its number, or a teacher file's name),
    // NUL-terminated UTF-8; empty on the specified mazes, whose captions name them.
    std::array<char, 48> mazeLabel{};
};

// Every maze's number keeps its meaning for ever: printed pages and teachers' plans name mazes by
// number. The three specified mazes are 1 to 3 and the generated ones 4 to 999999; a fixed maze
// added after them takes 1000000 plus its place in the list (the fourth is 1000004), outside both.
inline constexpr int specifiedMazeCount = 3;
inline constexpr int firstGeneratedMaze = 4;
inline constexpr int lastGeneratedMaze = 999999;
inline constexpr int addedMazeBase = 1000000;
constexpr int fixedMazeNumber(int place) { return place <= specifiedMazeCount ? place : addedMazeBase + place; }
constexpr bool isGeneratedNumber(int number) { return number >= firstGeneratedMaze && number <= lastGeneratedMaze; }

// The mazes built in, in their order of play: the number of the one at place p (from 1) is
// fixedMazeNumber(p).
std::span<const LevelDefinition *const> allLevels();
bool hasLevel(int numeroLivello);

// The level with this number; a number hasLevel refuses is a programming error.
const LevelDefinition &levelDefinition(int numeroLivello);

}  // namespace levels
