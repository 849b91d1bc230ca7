// The whole program as a process, beside a bare Qt window of the main window's size in
// the same run: launch until the main window's first paint is done, and Esc until the
// process is gone (for the program: the pictures unpacked first, so the shut-down
// deletes every one of them; the Data folder must be gone afterwards). Each iteration
// starts both once, in alternating order; the counters give min and median of each and
// their ratios, and the CPU time of each whole process (the program's includes its
// picture unpacker and the shut-down). Both probes take the display of the environment (run under
// Xvfb with a window manager for the figures of a desktop) and the offscreen platform without one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "fixtures/TestDir.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

double NowMs()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Run {
    double launchMs = -1; // spawn to painted
    double exitMs = -1;   // Esc to the process reaped
    double cpuMs = -1;    // user + system time of the whole process, all its threads
    bool ok = false;
};

// Starts exe in the current folder with the probe's pipe on descriptor 3, and reads the
// probe's lines until the process ends.
Run RunProbe(const std::string& exe)
{
    Run r;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.emplace_back("QUENWICK_PROBE_FD=3");
    env.emplace_back("QUENWICK_PROBE_ESC=1");
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string arg0 = exe;
    char* argv[] = {arg0.data(), nullptr};

    pid_t pid = 0;
    const double start = NowMs();
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return r;
    }
    std::string out;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;)
        if (n > 0)
            out.append(buf, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(fds[0]);
    int status = 0;
    struct rusage use {};
    ::wait4(pid, &status, 0, &use);
    const double end = NowMs();

    auto stamp = [&out](const char* key) {
        const std::size_t at = out.find(key);
        if (at == std::string::npos)
            return -1.0;
        return std::strtod(out.c_str() + at + std::strlen(key), nullptr) / 1e6;
    };
    const double painted = stamp("painted "), esc = stamp("esc ");
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > 0 && esc > 0;
    r.launchMs = painted - start;
    r.exitMs = end - esc;
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    r.cpuMs = ms(use.ru_utime) + ms(use.ru_stime);
    return r;
}

double Min(std::vector<double> v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_LaunchAndExit(benchmark::State& state)
{
    qw::test::ScopedWorkDir dir;
    for (const char* name : {"Data.rar", "RomImages.rar", "CrystalAnim.rar"})
        fs::copy_file(fs::path(QUENWICK_ARCHIVE_DIR) / name, name);
    // Another build's probe (to set one build beside another) through the environment.
    const char* other = std::getenv("QUENWICK_BENCH_PROBE");
    const std::string program = other ? other : QUENWICK_BENCH_BIN_DIR "/bench_probe_quenwick";
    const std::string bare = QUENWICK_BENCH_BIN_DIR "/bench_probe_bare";

    std::vector<double> launch, exit, bareLaunch, bareExit, cpu, bareCpu;
    int failures = 0, dataLeft = 0;
    bool programFirst = true;
    for (auto _ : state) {
        Run p, b;
        if (programFirst) {
            p = RunProbe(program);
            b = RunProbe(bare);
        } else {
            b = RunProbe(bare);
            p = RunProbe(program);
        }
        programFirst = !programFirst;
        if (fs::exists("Data")) {
            ++dataLeft;
            fs::remove_all("Data");
        }
        if (!p.ok || !b.ok) {
            ++failures;
            continue;
        }
        launch.push_back(p.launchMs);
        exit.push_back(p.exitMs);
        bareLaunch.push_back(b.launchMs);
        bareExit.push_back(b.exitMs);
        cpu.push_back(p.cpuMs);
        bareCpu.push_back(b.cpuMs);
        state.SetIterationTime(p.launchMs / 1000);
    }
    if (failures)
        state.SkipWithError("a probe did not report or failed");
    state.counters["launch_min_ms"] = Min(launch);
    state.counters["launch_med_ms"] = Median(launch);
    state.counters["bare_launch_min_ms"] = Min(bareLaunch);
    state.counters["bare_launch_med_ms"] = Median(bareLaunch);
    state.counters["launch_ratio_min"] = Min(launch) / std::max(Min(bareLaunch), 1e-9);
    state.counters["launch_ratio_med"] = Median(launch) / std::max(Median(bareLaunch), 1e-9);
    state.counters["exit_min_ms"] = Min(exit);
    state.counters["exit_med_ms"] = Median(exit);
    state.counters["bare_exit_min_ms"] = Min(bareExit);
    state.counters["bare_exit_med_ms"] = Median(bareExit);
    state.counters["exit_ratio_min"] = Min(exit) / std::max(Min(bareExit), 1e-9);
    state.counters["exit_ratio_med"] = Median(exit) / std::max(Median(bareExit), 1e-9);
    state.counters["cpu_min_ms"] = Min(cpu);
    state.counters["bare_cpu_min_ms"] = Min(bareCpu);
    state.counters["data_left"] = dataLeft;
}
BENCHMARK(BM_LaunchAndExit)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
