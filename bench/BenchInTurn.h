#pragma once

// A project's operation and its floor in turn within each iteration, so that a busy machine
// slows both alike: the counters give each one's mean time and their ratio, which is the figure
// to compare between runs on a shared machine.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <type_traits>

namespace vkbench {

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
    for (auto _ : state) {
        const auto t0 = Clock::now();
        project();
        const auto t1 = Clock::now();
        untimed();
        const auto t2 = Clock::now();
        floor();
        const auto t3 = Clock::now();
        untimed();
        projectTime += std::chrono::duration<double, std::milli>(t1 - t0).count();
        floorTime += std::chrono::duration<double, std::milli>(t3 - t2).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["project_ms"] = projectTime / n;
    state.counters["floor_ms"] = floorTime / n;
    state.counters["ratio"] = floorTime > 0 ? projectTime / floorTime : 0;
}

} // namespace vkbench
