// Start-up and peak memory of the game beside its floors, in one run: each program is started as
// a process of its own, many times, all of them alternating, and the medians are compared.
// The start-up's floor is a window of the same size that shows one label: any Qt window that
// draws text pays for fontconfig and the first font at its first text, which a bare window never
// does, so the bare window's start-up ratio is shown for information only. The memory's floor is
// the bare window. Full screen's floor is that label window shown full screen on the same screen
// (scripts/bench.sh gives it one of 3840 x 2160): at 4K the surface alone, 31.6 MiB to allocate,
// fill and send, makes it about 1.5 x its windowed start-up, so the game's full screen beside its
// own window is shown for information only.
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

#include "report.h"

extern char **environ;

namespace {

struct Sample {
    double ms = 0;
    double kib = 0;
};

// Starts `program`, passing the launch time, and reads the "<ms> <KiB>" it prints.
bool runOnce(const std::string &program, Sample &sample, const char *option = nullptr, const char *option2 = nullptr)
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
    char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(option), const_cast<char *>(option2), nullptr};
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

// A budget of 0 marks a figure shown for comparison only.
void row(const char *figure, double game, double bare, const char *unit, double budget)
{
    const double ratio = game / bare;
    char value[64], limit[32] = "-";
    std::snprintf(value, sizeof value, "%.2fx (%.1f / %.1f %s)", ratio, game, bare, unit);
    if (budget > 0)
        std::snprintf(limit, sizeof limit, "<= %.2fx", budget);
    bench::printRow(figure, value, limit, budget <= 0 ? "info" : ratio <= budget ? "OK" : "OVER");
}

}  // namespace

int main(int argc, char *argv[])
{
    constexpr double startupBudget = 1.20, memoryBudget = 1.3, fullScreenBudget = 1.3;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string game = (here / "bench_startup").string(), bare = (here / "bench_bare").string();
    constexpr int programs = 5;
    std::vector<double> ms[programs], kib[programs];
    enum { Game, FullScreen, Bare, Label, LabelFullScreen };
    for (int i = 0; i < runs; ++i) {
        Sample s[programs];
        // Rotate which goes first, so that none always finds the caches warmer.
        bool started = true;
        for (int k = 0; k < programs; ++k) {
            switch ((i + k) % programs) {
            case Game: started &= runOnce(game, s[Game]); break;
            case FullScreen: started &= runOnce(game, s[FullScreen], "--fullscreen"); break;
            case Bare: started &= runOnce(bare, s[Bare]); break;
            case Label: started &= runOnce(bare, s[Label], "--label"); break;
            default: started &= runOnce(bare, s[LabelFullScreen], "--label", "--fullscreen"); break;
            }
        }
        if (!started) {
            std::fprintf(stderr, "bench_compare: a start-up run failed\n");
            return 2;
        }
        for (int p = 0; p < programs; ++p)
            ms[p].push_back(s[p].ms), kib[p].push_back(s[p].kib / 1024);
    }
    double m[programs], mib[programs];
    for (int p = 0; p < programs; ++p)
        m[p] = bench::median(ms[p]), mib[p] = bench::median(kib[p]);
    row("start-up to the first maze shown", m[Game], m[Label], "ms", startupBudget);
    row("peak memory at the first frame", mib[Game], mib[Bare], "MiB", memoryBudget);
    row("start-up with --fullscreen", m[FullScreen], m[LabelFullScreen], "ms", fullScreenBudget);
    row("start-up beside a bare window", m[Game], m[Bare], "ms", 0);
    row("peak memory beside a label window", mib[Game], mib[Label], "MiB", 0);
    row("--fullscreen beside the windowed start", m[FullScreen], m[Game], "ms", 0);
    row("a full-screen label beside its window", m[LabelFullScreen], m[Label], "ms", 0);
    return m[Game] / m[Label] <= startupBudget && mib[Game] / mib[Bare] <= memoryBudget &&
                   m[FullScreen] / m[LabelFullScreen] <= fullScreenBudget
               ? 0
               : 1;
}
