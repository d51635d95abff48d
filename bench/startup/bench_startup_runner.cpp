// Runs start-up programs in turn (A B A B ...), each to its end, and prints the
// median wall time, CPU time (user + system) and peak resident memory of each
// on one line: the label, then wall ms, CPU ms and peak MiB of A, then of B.
// Taking turns spreads the machine's drifts over both programs alike.
//
//   bench_startup_runner <label> <runs> <program A> <program B>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct TRun
{
    double WallMs;
    double CpuMs;
    long PeakKb;
};

double Milliseconds(const timeval &t)
{
    return t.tv_sec * 1000.0 + t.tv_usec / 1000.0;
}

bool RunOnce(const char *program, TRun &run)
{
    timespec start {}, end {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", program, status);
        return false;
    }
    run.WallMs = (end.tv_sec - start.tv_sec) * 1000.0 + (end.tv_nsec - start.tv_nsec) / 1e6;
    run.CpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    run.PeakKb = usage.ru_maxrss;
    return true;
}

template<typename T>
double Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

struct TSummary
{
    double WallMs, CpuMs, PeakKb;
};

TSummary Summarize(const std::vector<TRun> &runs)
{
    std::vector<double> wall, cpu;
    std::vector<long> peak;
    for (const TRun &run : runs) {
        wall.push_back(run.WallMs);
        cpu.push_back(run.CpuMs);
        peak.push_back(run.PeakKb);
    }
    return {Median(wall), Median(cpu), Median(peak)};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <label> <runs> <program A> <program B>\n", argv[0]);
        return 2;
    }
    const char *label = argv[1];
    const int count = std::atoi(argv[2]);
    const char *programs[2] = {argv[3], argv[4]};
    std::vector<TRun> runs[2];
    // One run of each first, not counted: it fills the file cache.
    for (const char *program : programs) {
        TRun warmUp;
        if (!RunOnce(program, warmUp))
            return 1;
    }
    for (int i = 0; i < count; ++i) {
        for (int p = 0; p < 2; ++p) {
            TRun run;
            if (!RunOnce(programs[p], run))
                return 1;
            runs[p].push_back(run);
        }
    }
    const TSummary a = Summarize(runs[0]), b = Summarize(runs[1]);
    std::printf("%s %.1f %.1f %.1f %.1f %.1f %.1f\n", label, a.WallMs, a.CpuMs, a.PeakKb / 1024.0, b.WallMs, b.CpuMs,
                b.PeakKb / 1024.0);
    return 0;
}
