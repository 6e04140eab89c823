// The plan mode's proof of the best program (the fewest turns, then the fewest cards), and a
// "where am I" answer from the start, over generated mazes: the median and the 99th percentile.
// A maze is opened within 30 ms in all, its making and its proofs together.
// bench_planproof [count] [first]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "levels/leveldefinition.h"
#include "rules/mazegenerator.h"
#include "rules/plan.h"
#include "rules/whereami.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    std::vector<double> ms;
    double at(double q)
    {
        std::sort(ms.begin(), ms.end());
        return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
    }
};

}  // namespace

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int first = argc > 2 ? std::atoi(argv[2]) : rules::firstGeneratedMaze;
    Figures proof, place, opening;
    long cards = 0;
    for (int n = first; n < first + count; ++n) {
        const auto made = Clock::now();
        const rules::GridMaze maze = rules::generatedMaze(n);
        const double making = since(made);
        auto start = Clock::now();
        const auto best = rules::fewestCards(maze.level);
        proof.ms.push_back(since(start));
        opening.ms.push_back(making + proof.ms.back());
        cards += best ? static_cast<long>(best->program.size()) : 0;
        start = Clock::now();
        const rules::TurtlePlace here = rules::turtlePlace(maze.level, rules::planStart(maze.level));
        place.ms.push_back(since(start));
        if (!best || !here.left || best->rotations != maze.fewestRotations) {
            std::printf("maze %d: no proof\n", n);
            return 1;
        }
    }
    // A run of 60 cards, every one of them run: turns back and forth, a full turn, the third maze's best.
    {
        const levels::LevelDefinition &third = levels::levelDefinition(3);
        rules::Program program;
        const auto best = rules::fewestCards(third);
        while (program.size() + best->program.size() < 59)
            program.insert(program.end(), {{rules::CardKind::TurnLeft, 1}, {rules::CardKind::TurnRight, 1}});
        if (program.size() + best->program.size() < 60)
            program.push_back({rules::CardKind::TurnLeft, 4});
        program.insert(program.end(), best->program.begin(), best->program.end());
        Figures run;
        std::size_t commands = 0;
        for (int i = 0; i < 200; ++i) {
            const auto start = Clock::now();
            commands = rules::planRun(third, program).size();
            run.ms.push_back(since(start));
        }
        std::printf("a run of %zu cards, %zu commands: median %.3f ms\n", program.size(), commands, run.at(0.5));
    }
    for (int n : {1, 2, 3}) {
        const auto start = Clock::now();
        const auto best = rules::fewestCards(levels::levelDefinition(n));
        std::printf("maze %d: %d turns, %zu cards, proof %.2f ms\n", n, best ? best->rotations : -1,
                    best ? best->program.size() : 0, since(start));
    }
    std::printf("mazes %d..%d: best program proof median %.2f ms, p99 %.2f ms; where am I median %.2f ms, "
                "p99 %.2f ms; maze made and proven median %.2f ms, p99 %.2f ms (budget 30 ms); mean cards %.1f\n",
                first, first + count - 1, proof.at(0.5), proof.at(0.99), place.at(0.5), place.at(0.99),
                opening.at(0.5), opening.at(0.99), static_cast<double>(cards) / count);
    return opening.at(0.99) <= 30 ? 0 : 1;
}
