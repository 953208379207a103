#pragma once

// A project's operation and its floor in turn within each iteration, so that a busy machine
// slows both alike: the counters give each one's mean time and their ratio, which is the figure
// to compare between runs on a shared machine. The same three again in the processor time of the
// benchmark's thread (cpu_ms, floor_cpu_ms, cpu_ratio): on a machine with more runnable threads
// than cores the elapsed times take in the waits for a core, which the processor time leaves out.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <type_traits>
#include <vector>

namespace vkbench {

// The processor time the calling thread has used, in milliseconds.
inline double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The middle value of a list that is not empty (the mean of the two middle ones for an even count).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// `turns` pairs in each iteration of the benchmark, for an operation long enough that the first
// iteration already passes the minimum time: the counters stay those of one pair, now a mean of
// several (the iteration's own time is that of all its pairs). Every second pair runs the floor
// first, so that neither side always finds what the other left in the caches; with more than one
// pair, ratio_median and cpu_ratio_median give the median of the pairs' own ratios, which one
// pair slowed by the machine moves less than the mean; cpu_ratio_first and cpu_ratio_rest split
// cpu_ratio into the run's first pair, which pays what the operation does once (caches filled at
// a new view), and all the pairs after it. `reset`, untimed, runs after each of the
// two when one is given (to put back what the operation changed). A step that fails its check
// (SkipWithError) ends the run there.
template <class Project, class Floor, class Reset = std::nullptr_t>
void inTurnRepeated(benchmark::State& state, int turns, Project project, Floor floor, Reset reset = nullptr)
{
    using Clock = std::chrono::steady_clock;
    auto untimed = [&] {
        if constexpr (!std::is_same_v<Reset, std::nullptr_t>) {
            // A step that failed its check has ended the run: the timer stops with it.
            if (state.error_occurred())
                return;
            state.PauseTiming();
            reset();
            if (!state.error_occurred())
                state.ResumeTiming();
        }
    };
    // One side's elapsed and processor time, in milliseconds, reset included but not counted.
    struct Spent {
        double time = 0;
        double cpu = 0;
    };
    auto run = [&](auto& side) {
        const auto t0 = Clock::now();
        const double c0 = threadCpuMs();
        side();
        const double c1 = threadCpuMs();
        const auto t1 = Clock::now();
        untimed();
        return Spent { std::chrono::duration<double, std::milli>(t1 - t0).count(), c1 - c0 };
    };
    Spent projectSpent;
    Spent floorSpent;
    Spent projectFirst;
    Spent floorFirst;
    std::vector<double> ratios;
    std::vector<double> cpuRatios;
    for (auto _ : state) {
        for (int turn = 0; turn < turns && !state.error_occurred(); ++turn) {
            Spent p;
            Spent f;
            if (turn % 2 == 0) {
                p = run(project);
                f = run(floor);
            } else {
                f = run(floor);
                p = run(project);
            }
            if (ratios.empty() && turn == 0) {
                projectFirst = p;
                floorFirst = f;
            }
            projectSpent.time += p.time;
            projectSpent.cpu += p.cpu;
            floorSpent.time += f.time;
            floorSpent.cpu += f.cpu;
            if (turns > 1) {
                ratios.push_back(f.time > 0 ? p.time / f.time : 0);
                cpuRatios.push_back(f.cpu > 0 ? p.cpu / f.cpu : 0);
            }
        }
    }
    const double n = static_cast<double>(state.iterations()) * turns;
    state.counters["project_ms"] = projectSpent.time / n;
    state.counters["floor_ms"] = floorSpent.time / n;
    state.counters["ratio"] = floorSpent.time > 0 ? projectSpent.time / floorSpent.time : 0;
    state.counters["cpu_ms"] = projectSpent.cpu / n;
    state.counters["floor_cpu_ms"] = floorSpent.cpu / n;
    state.counters["cpu_ratio"] = floorSpent.cpu > 0 ? projectSpent.cpu / floorSpent.cpu : 0;
    if (!ratios.empty()) {
        state.counters["ratio_median"] = median(ratios);
        state.counters["cpu_ratio_median"] = median(cpuRatios);
        const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
        state.counters["cpu_ratio_first"] = ratio(projectFirst.cpu, floorFirst.cpu);
        state.counters["cpu_ratio_rest"] = ratio(projectSpent.cpu - projectFirst.cpu, floorSpent.cpu - floorFirst.cpu);
    }
}

// One pair in each iteration.
template <class Project, class Floor, class Reset = std::nullptr_t>
void inTurn(benchmark::State& state, Project project, Floor floor, Reset reset = nullptr)
{
    inTurnRepeated(state, 1, project, floor, reset);
}

} // namespace vkbench
