#pragma once

// The animals the child leads out, one row each: everything that differs between them is here, so
// that the rest of the program reads the table and never branches on an animal.

#include <array>
#include <cstddef>

#include "levels/texts.h"

namespace levels {

enum class Animal { Dog, Rabbit, Turtle };

struct AnimalFacts {
    Animal animal = Animal::Dog;
    // The drawing: src/assets/pictures/NAME.svg, painted by the build under the name listed in
    // assets/figures.h; its size on the board is the SVG's own, in board pixels.
    const char *picture = "";
    int width = 0, height = 0;
    TextId name = TextId::AnimalDog;              // what screen readers call it
    TextId guideStart = TextId::GuideStartDog;    // the guide's first step of the replay, naming it
    int model = 1;  // the fixed maze whose look, layout and texts a new maze with this animal takes
};

inline constexpr std::array<AnimalFacts, 3> animalTable{{
    {Animal::Dog, "dog", 33, 33, TextId::AnimalDog, TextId::GuideStartDog, 1},
    {Animal::Rabbit, "rabbit", 29, 46, TextId::AnimalRabbit, TextId::GuideStartRabbit, 2},
    {Animal::Turtle, "turtle", 36, 24, TextId::AnimalTurtle, TextId::GuideStartTurtle, 3},
}};

inline constexpr std::size_t animalCount = animalTable.size();

constexpr bool animalsInOrder()
{
    for (std::size_t i = 0; i < animalTable.size(); ++i)
        if (static_cast<std::size_t>(animalTable[i].animal) != i)
            return false;
    return true;
}
static_assert(animalsInOrder(), "the table has one row per animal, in the order of the enumeration");

constexpr const AnimalFacts &animalFacts(Animal animal) { return animalTable[static_cast<std::size_t>(animal)]; }

// The animal of row `index`, counted round the table.
constexpr Animal animalInTurn(std::size_t index) { return animalTable[index % animalCount].animal; }

}  // namespace levels
