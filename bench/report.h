#pragma once

// What the benchmarks print and how they sum up their samples: one row a figure (its name, its
// value, its budget, and OK, OVER or info), and the median of the samples.

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// The middle sample; of an even count, the mean of the two middle ones.
inline double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// A row that says a verdict of its own ("info" for a figure shown for comparison only).
inline void printRow(const char *figure, const char *value, const char *limit, const char *verdict)
{
    std::printf("%-36s %-32s %-12s %s\n", figure, value, limit, verdict);
}

// A row against its budget; returns whether the figure is within it.
inline bool row(const char *figure, const char *value, const char *limit, bool within)
{
    printRow(figure, value, limit, within ? "OK" : "OVER");
    return within;
}

}  // namespace bench
