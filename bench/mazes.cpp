// Making and proving one new maze, over 10,000 numbers: the median and the 99th percentile.
// bench_mazes [count] [first]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rules/mazegenerator.h"

// Times each maze of a consecutive run of numbers on its own and sorts the durations; the exit
// code is 0 only when the 99th percentile keeps to 20 ms.
int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int first = argc > 2 ? std::atoi(argv[2]) : rules::firstGeneratedMaze;
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(count));
    int turnsSum = 0;
    for (int n = first; n < first + count; ++n) {
        const auto start = std::chrono::steady_clock::now();
        const rules::GridMaze maze = rules::generatedMaze(n);
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        // Summed after the second clock reading, so it adds nothing to the measured time.
        turnsSum += maze.fewestRotations;
    }
    std::sort(ms.begin(), ms.end());
    // Needs ms sorted ascending. The index is rounded down: with 10,000 samples, 0.99 * 9999 =
    // 9899.01 picks ms[9899], and 0.5 picks ms[4999], the lower middle one.
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))]; };
    std::printf("mazes %d..%d: median %.2f ms, p99 %.2f ms, max %.2f ms (budget p99 20 ms); mean turns %.1f\n",
                first, first + count - 1, at(0.5), at(0.99), ms.back(), turnsSum / static_cast<double>(count));
    return at(0.99) <= 20 ? 0 : 1;
}
