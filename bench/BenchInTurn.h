#pragma once

// A project's operation and its floor in turn within each iteration, so that a busy machine
// slows both alike: the counters give each one's mean time and their ratio, which is the figure
// to compare between runs on a shared machine. The same three again in the processor time of the
// benchmark's thread (cpu_ms, floor_cpu_ms, cpu_ratio): on a machine with more runnable threads
// than cores the elapsed times take in the waits for a core, which the processor time leaves out.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <ctime>
#include <type_traits>

namespace vkbench {

// The processor time the calling thread has used, in milliseconds.
inline double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// `reset`, untimed, runs after each of the two when one is given (to put back what the operation
// changed). A step that fails its check (SkipWithError) ends the run there.
template <class Project, class Floor, class Reset = std::nullptr_t>
void inTurn(benchmark::State& state, Project project, Floor floor, Reset reset = nullptr)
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
    double projectTime = 0;
    double floorTime = 0;
    double projectCpu = 0;
    double floorCpu = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = threadCpuMs();
        project();
        const double c1 = threadCpuMs();
        const auto t1 = Clock::now();
        untimed();
        const auto t2 = Clock::now();
        const double c2 = threadCpuMs();
        floor();
        const double c3 = threadCpuMs();
        const auto t3 = Clock::now();
        untimed();
        projectTime += std::chrono::duration<double, std::milli>(t1 - t0).count();
        floorTime += std::chrono::duration<double, std::milli>(t3 - t2).count();
        projectCpu += c1 - c0;
        floorCpu += c3 - c2;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["project_ms"] = projectTime / n;
    state.counters["floor_ms"] = floorTime / n;
    state.counters["ratio"] = floorTime > 0 ? projectTime / floorTime : 0;
    state.counters["cpu_ms"] = projectCpu / n;
    state.counters["floor_cpu_ms"] = floorCpu / n;
    state.counters["cpu_ratio"] = floorCpu > 0 ? projectCpu / floorCpu : 0;
}

} // namespace vkbench
