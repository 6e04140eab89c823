// Start-up and peak memory of the game beside a bare Qt window, in one run: each is started as a
// process of its own, many times, the two alternating, and the medians are compared.
// Usage: bench_compare [runs]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Sample {
    double ms = 0;
    double kib = 0;
};

// Starts `program`, passing the launch time, and reads the "<ms> <KiB>" it prints.
bool runOnce(const std::string &program, Sample &sample, const char *option = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    setenv("BENCH_LAUNCH_NS", std::to_string(now.tv_sec * 1000000000LL + now.tv_nsec).c_str(), 1);
    char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(option), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    return std::sscanf(text.c_str(), "%lf %lf", &sample.ms, &sample.kib) == 2;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A budget of 0 marks a figure shown for comparison only.
void row(const char *figure, double game, double bare, const char *unit, double budget)
{
    const double ratio = game / bare;
    char value[64], limit[32] = "-";
    std::snprintf(value, sizeof value, "%.2fx (%.1f / %.1f %s)", ratio, game, bare, unit);
    if (budget > 0)
        std::snprintf(limit, sizeof limit, "<= %.2fx", budget);
    std::printf("%-36s %-32s %-12s %s\n", figure, value, limit, budget <= 0 ? "info" : ratio <= budget ? "OK" : "OVER");
}

}  // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string game = (here / "bench_startup").string(), bare = (here / "bench_bare").string();
    std::vector<double> gameMs, bareMs, labelMs, gameKib, bareKib, labelKib;
    for (int i = 0; i < runs; ++i) {
        Sample g, b, l;
        // Rotate which goes first, so that none always finds the caches warmer.
        bool started = true;
        for (int k = 0; k < 3; ++k) {
            switch ((i + k) % 3) {
            case 0: started &= runOnce(game, g); break;
            case 1: started &= runOnce(bare, b); break;
            default: started &= runOnce(bare, l, "--label"); break;
            }
        }
        if (!started) {
            std::fprintf(stderr, "bench_compare: a start-up run failed\n");
            return 2;
        }
        gameMs.push_back(g.ms), bareMs.push_back(b.ms), labelMs.push_back(l.ms);
        gameKib.push_back(g.kib), bareKib.push_back(b.kib), labelKib.push_back(l.kib);
    }
    const double ms = median(gameMs), bms = median(bareMs), kib = median(gameKib), bkib = median(bareKib);
    row("start-up to the first maze shown", ms, bms, "ms", 1.25);
    row("peak memory", kib / 1024, bkib / 1024, "MiB", 1.3);
    row("start-up beside a window with a label", ms, median(labelMs), "ms", 0);
    row("peak memory beside it", kib / 1024, median(labelKib) / 1024, "MiB", 0);
    return ms / bms <= 1.25 && kib / bkib <= 1.3 ? 0 : 1;
}
