// The fixed mazes as constant data. Thirds of a pixel are written as float fractions
// (16.0f / 3 is 5 1/3), so each is the nearest float of the fraction and never a rounded value.

#include "levels/leveldefinition.h"

#include <cstdio>
#include <cstdlib>

namespace levels {
namespace {

// The frame around every board: walls 1 to 4, the same on every maze.
constexpr Wall frameWalls[] = {
    //  k  left  top  width        height         right      bottom
    {1, 8, 8, 361, 16.0f / 3},    // 369        13 1/3
    {2, 8, 8, 16.0f / 3, 377},    // 13 1/3     385
    {3, 368, 8, 16.0f / 3, 473},  // 373 1/3    481
    {4, 8, 480, 365, 5},          // 373        485
};

// The walls of a maze: the frame, then its own walls 5 to 24.
constexpr Walls withFrame(const std::array<Wall, wallCount - 4> &inner)
{
    // Wall k lies in slot k - 1, a rule gridLevel counts on when it replaces the walls from 5 on
    // in a copy. The parameter's type fixes room for 20 inner walls; a list with fewer still
    // compiles, and leaves its last slots with index 0 and no size.
    Walls all{};
    for (std::size_t k = 0; k < 4; ++k)
        all[k] = frameWalls[k];
    // inner[0], wall 5, goes to slot 4 and inner[19], wall 24, to slot 23, the last one. The index
    // inside each row is copied as written, so the rows must be listed in rising order.
    for (std::size_t k = 0; k < inner.size(); ++k)
        all[k + 4] = inner[k];
    return all;
}

// Also the model of new mazes with the dog: gridLevel copies it and replaces the walls after the
// frame, the positions on the board, the target and some texts, but keeps the colours, the
// instructions, the patience bar, the window layout and the background, so a change to those shows
// there too. On all three mazes the bar's frame lines run along its last pixels and start 8 above
// it: here 424 + 73 - 1 = 496 on the right, 392 + 113 - 1 = 504 at the bottom, 392 - 8 = 384 at
// the top.
constexpr LevelDefinition livello1{
    .numeroLivello = 1,
    .windowName = "frmlab2",
    .nomeLivello = TextId::LevelFirst,
    .didascaliaInizio = TextId::CaptionFirst,
    .titoloIniziale = TextId::InstructionsFirst,
    .titoloAggiorna = TextId::InstructionsFirstAgain,  // two blanks after "all'uscita!"
    .testoBravissimo = TextId::PraiseFirst,
    .rotazioniObiettivo = 10,
    .coloreMuri = {0, 128, 0},
    .coloreTraccia = {0, 255, 0},
    .muri = withFrame({{
        //  k  left  top  width        height         right      bottom
        {5, 112, 64, 97, 16.0f / 3},  // 209        69 1/3
        {6, 64, 8, 16.0f / 3, 97},    // 69 1/3     105
        {7, 264, 64, 16.0f / 3, 97},  // 269 1/3    161
        {8, 208, 64, 16.0f / 3, 97},  // 213 1/3    161
        {9, 72, 168, 5, 225},         // 77         393
        {10, 112, 112, 97, 16.0f / 3},   // 209     117 1/3
        {11, 264, 64, 105, 16.0f / 3},   // 369     69 1/3
        {12, 112, 112, 5, 59},           // 117     171
        {13, 160, 224, 5, 113},          // 165     337
        {14, 72, 168, 45, 16.0f / 3},    // 117     173 1/3
        {15, 160, 336, 160.0f / 3, 5},   // 213 1/3 341
        {16, 208, 264, 16.0f / 3, 73},   // 213 1/3 337
        {17, 264, 336, 49, 16.0f / 3},   // 313     341 1/3
        {18, 208, 264, 161, 16.0f / 3},  // 369     269 1/3
        {19, 264, 336, 16.0f / 3, 145},  // 269 1/3 481
        {20, 320, 136, 5, 65},           // 325     201
        {21, 72, 392, 81, 16.0f / 3},    // 153     397 1/3
        {22, 152, 392, 16.0f / 3, 89},   // 157 1/3 481
        {23, 8, 440, 41, 16.0f / 3},     // 49      445 1/3
        {24, 8, 440, 16.0f / 3, 41},     // 13 1/3  481
    }}),
    .zonaUscita = {0, 400, 57, 41},
    .manoInizio = {312, 448},
    .manoAggiorna = {312, 448},
    .manoDopoUrto = {312, 448},
    .manoFuoriLavagna = {312, 448},
    .tartaInizio = {272, 448},
    .tartaAggiorna = {272, 448},
    .faccinaUscita = {16, 400},
    .marcatoriInizio = {MarkerStart::Rule::BottomRight, {}},
    .barraPazienza = {424, 392, 73, 113},
    .cornicePazienza = {{
        {{424, 384}, {424, 504}},
        {{496, 384}, {496, 504}},
        {{424, 504}, {496, 504}},
    }},
    .destinoCommand3 = {2, TextId::LevelSecond},
    .destinoCommand2 = {3, TextId::LevelThird},
    .impaginazione = {
        .buttonColumnLeft = 416,
        .boardLeft = 24,
        .title = {416, 192, 265, 102},
        .patience = {512, 392},
        .counterCaption = {432, 296},
        .counter = {624, 296},
        .label26 = {40, 8},
        .site = {216, 8},
        .imgNo = {440, 464},
        .gommaFinePoints = 8.25f,
    },
    .sfondoLavagna = Background::Meadow,
    .immagineAnimale = Animal::Dog,
};

// The model for the rabbit, and the one maze here whose markers start at a fixed point:
// markerStart gives (216, 256) instead of the bottom-right (337, 449). That point lies in the
// pocket formed by walls 13, 15 and 16, right of x = 173, left of 240 and above 272; moving one of
// these walls means checking the start positions as well.
constexpr LevelDefinition livello2{
    .numeroLivello = 2,
    .windowName = "frmlab3",
    .nomeLivello = TextId::LevelSecond,
    .didascaliaInizio = TextId::CaptionSecond,
    .titoloIniziale = TextId::InstructionsSecond,
    .titoloAggiorna = TextId::InstructionsSecond,
    .testoBravissimo = TextId::PraiseSecond,
    .rotazioniObiettivo = 11,
    .coloreMuri = {124, 83, 33},
    .coloreTraccia = {255, 255, 0},
    .muri = withFrame({{
        //  k  left  top  width        height         right      bottom
        {5, 72, 112, 209, 5},         // 281        117
        {6, 8, 352, 69, 5},           // 77         357
        {7, 328, 168, 5, 97},         // 333        265
        {8, 208, 8, 5, 49},           // 213        57
        {9, 72, 168, 5, 225},         // 77         393
        {10, 128, 176, 113, 5},       // 241        181
        {11, 280, 56, 89, 5},         // 369        61
        {12, 72, 112, 5, 59},         // 77         171
        {13, 168, 232, 5, 41},        // 173        273
        {14, 72, 56, 141, 5},         // 213        61
        {15, 168, 272, 77, 5},        // 245        277
        {16, 240, 176, 5, 97},        // 245        273
        {17, 280, 112, 5, 209},       // 285        321
        {18, 128, 320, 153, 5},       // 281        325
        {19, 128, 176, 5, 145},       // 133        321
        {20, 280, 392, 5, 49},        // 285        441
        {21, 72, 392, 241, 5},        // 313        397
        {22, 152, 440, 5, 41},        // 157        481
        {23, 8, 440, 41, 16.0f / 3},  // 49         445 1/3
        {24, 8, 440, 16.0f / 3, 41},  // 13 1/3     481
    }}),
    .zonaUscita = {0, 384, 41, 57},
    .manoInizio = {208, 232},
    .manoAggiorna = {196, 232},  // twelve pixels left of the other three
    .manoDopoUrto = {208, 232},
    .manoFuoriLavagna = {208, 232},
    .tartaInizio = {176, 224},
    .tartaAggiorna = {176, 224},
    .faccinaUscita = {8, 392},
    .marcatoriInizio = {MarkerStart::Rule::FixedPoint, {216, 256}},
    .barraPazienza = {424, 392, 73, 113},
    .cornicePazienza = {{
        {{424, 384}, {424, 504}},
        {{496, 384}, {496, 504}},
        {{424, 504}, {496, 504}},
    }},
    .destinoCommand3 = {1, TextId::LevelFirst},
    .destinoCommand2 = {3, TextId::LevelThird},
    .impaginazione = {
        .buttonColumnLeft = 416,
        .boardLeft = 24,
        .title = {408, 200, 273, 102},
        .patience = {512, 384},
        .counterCaption = {416, 320},
        .counter = {616, 320},
        .label26 = {40, 8},
        .site = {216, 8},
        .imgNo = {440, 464},
        .gommaFinePoints = 8.25f,
    },
    .sfondoLavagna = Background::Sand,
    .immagineAnimale = Animal::Rabbit,
};

// The model for the turtle. The board and the button column both stand 8 pixels further left than
// on the other two, which keeps the gap between them: 16 + 377 = 393 against 408, as 24 + 377 =
// 401 against 416. The hand has two resting places: (328, 440) at the start and when off the
// board, (312, 448) after an update or a bump.
constexpr LevelDefinition livello3{
    .numeroLivello = 3,
    .windowName = "frmlab1",
    .nomeLivello = TextId::LevelThird,
    .didascaliaInizio = TextId::CaptionThird,
    .titoloIniziale = TextId::InstructionsThird,
    .titoloAggiorna = TextId::InstructionsThird,
    .testoBravissimo = TextId::PraiseThird,
    .rotazioniObiettivo = 16,
    .coloreMuri = {255, 128, 0},
    .coloreTraccia = {0, 0, 255},
    .muri = withFrame({{
        //  k  left  top  width        height         right      bottom
        {5, 176, 64, 137, 5},         // 313        69
        {6, 312, 112, 5, 97},         // 317        209
        {7, 264, 64, 16.0f / 3, 97},  // 269 1/3    161
        {8, 128, 8, 5, 105},          // 133        113
        {9, 72, 168, 5, 105},         // 77         273
        {10, 72, 112, 137, 16.0f / 3},   // 209     117 1/3
        {11, 264, 208, 105, 16.0f / 3},  // 369     213 1/3
        {12, 120, 160, 149, 5},          // 269     165
        {13, 176, 216, 5, 121},          // 181     337
        {14, 216, 376, 5, 109},          // 221     485
        {15, 8, 384, 53, 5},             // 61      389
        {16, 120, 160, 5, 217},          // 125     377
        {17, 216, 336, 49, 5},           // 265     341
        {18, 176, 336, 41, 5},           // 217     341
        {19, 264, 264, 16.0f / 3, 217},  // 269 1/3 481
        {20, 8, 208, 69, 5},             // 77      213
        {21, 56, 432, 105, 5},           // 161     437
        {22, 56, 384, 5, 49},            // 61      433
        {23, 120, 376, 97, 5},           // 217     381
        {24, 8, 440, 16.0f / 3, 41},     // 13 1/3  481
    }}),
    .zonaUscita = {0, 384, 41, 57},
    .manoInizio = {328, 440},
    .manoAggiorna = {312, 448},
    .manoDopoUrto = {312, 448},
    .manoFuoriLavagna = {328, 440},
    .tartaInizio = {280, 440},
    .tartaAggiorna = {272, 456},  // not the build position
    .faccinaUscita = {8, 400},
    .marcatoriInizio = {MarkerStart::Rule::BottomRight, {}},
    .barraPazienza = {416, 384, 73, 137},
    .cornicePazienza = {{
        {{416, 376}, {416, 520}},
        {{488, 376}, {488, 520}},
        {{416, 520}, {488, 520}},
    }},
    .destinoCommand3 = {1, TextId::LevelFirst},
    .destinoCommand2 = {2, TextId::LevelSecond},
    .impaginazione = {
        .buttonColumnLeft = 408,
        .boardLeft = 16,
        .title = {408, 208, 273, 94},
        .patience = {504, 384},
        .counterCaption = {432, 312},
        .counter = {624, 312},
        .label26 = {24, 8},
        .site = {200, 8},
        .imgNo = {440, 472},
        .gommaFinePoints = 9.75f,
    },
    .sfondoLavagna = Background::Parchment,
    .immagineAnimale = Animal::Turtle,
};

// The slot decides the number: slot i holds place i + 1. A further maze goes at the end, since
// putting it between two others would shift the places after it and fail the check below.
constexpr std::array<const LevelDefinition *, 3> all{&livello1, &livello2, &livello3};

constexpr bool numberedInOrder()
{
    // Slot 2 must hold number 3, and a fourth maze in slot 3 would need 1000004. The second test
    // guards the constants: were specifiedMazeCount raised to 4, place 4 would get number 4, which
    // the first test accepts although it belongs to the generated mazes.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->numeroLivello != fixedMazeNumber(static_cast<int>(i) + 1) || isGeneratedNumber(all[i]->numeroLivello))
            return false;
    return true;
}
// As different places give different numbers, this also rules out duplicates, so the first match
// in the lookups below is the only one.
static_assert(numberedInOrder(), "the mazes are numbered by their place in the list, outside the generated ones");

// A new maze takes its look from a fixed maze with the same animal.
constexpr bool modelsLeadTheirAnimals()
{
    for (const AnimalFacts &facts : animalTable) {
        // Starts afresh for each row, so that one animal's match can't stand in for another's.
        // Number and animal must agree in the same maze: the rabbit's row says 2, and maze 2 has
        // the rabbit.
        bool found = false;
        for (const LevelDefinition *level : all)
            found = found || (level->numeroLivello == facts.model && level->immagineAnimale == facts.animal);
        if (!found)
            return false;
    }
    return true;
}
// gridLevel hands the model straight to levelDefinition, which aborts on an unknown number; this
// check turns such a table row into a build error. A new animal therefore needs a fixed maze of
// its own first.
static_assert(modelsLeadTheirAnimals(), "every animal's model is a fixed maze with that animal");

}  // namespace

// A view of constants that live as long as the program: the caller owns nothing and may keep the
// pointers.
std::span<const LevelDefinition *const> allLevels() { return all; }

// Looks only at the built-in list, so a generated number such as 4 gives false, as do 0 and
// negative ones.
bool hasLevel(int numeroLivello)
{
    for (const LevelDefinition *level : all)
        if (level->numeroLivello == numeroLivello)
            return true;
    return false;
}

// Returns the shared constant itself; code that wants a variant takes a copy first, as gridLevel
// does.
const LevelDefinition &levelDefinition(int numeroLivello)
{
    // The same search as in hasLevel, so the numbers accepted there are exactly those that return
    // from here.
    for (const LevelDefinition *level : all) {
        if (level->numeroLivello == numeroLivello)
            return *level;
    }
    // The level buttons carry a number of the list, and the command line checks its own.
    std::fprintf(stderr, "levelDefinition: no level %d\n", numeroLivello);
    // There is no level to refer to, and abort never returns, so the function needs no value after
    // the loop.
    std::abort();
}

}  // namespace levels
